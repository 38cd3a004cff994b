/*
 * Turns a planned way into steering, one leg per call. Follow cuts the way at the first dug cell
 * or sleigh, has WalkAlong and WalkTo cover the open part, and then hands over to Dig or Ride. A
 * false result means that the leg is over without arrival, so the caller needs fresh routes before
 * it goes on. Steering is renewed inside the conditions passed to Sitting::WaitUntil, which are
 * tested before every frame.
 */
#include "borvale/playthrough/Walker.h"

#include "borvale/data/World.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/Items.h"
#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/explosives/ExplosiveButton.h"
#include "borvale/explosives/ExplosiveCanvas.h"
#include "engine/physics/Collider.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"

namespace Borvale::Playthrough {
namespace {

constexpr float LegLength = 18;
constexpr float CloseEnough = 0.35f;
constexpr float ArmsLength = 2.45f; // from the middle of a block
constexpr float FacingCosine = 0.9f;
constexpr double SnagSeconds = 2;
constexpr double IdleSeconds = 1.5; // at a block, without a swing
constexpr double LongestDig = 60;
constexpr float BlastWorthSeconds = 20;

bool StandsAt(Vector2Int cell) {
    return GameTest::Entities().GetFirstFromPredicate<BVBlockGroup>(
        [&](const Entity& block) { return Vector2Int(block.Get<GridSnappingComponent>().position) == cell; });
}

} // namespace

void Walker::StepOff(const Spot& pad) {
    if (!Look::IsInControl()) return;
    const Routes routes;
    Follow(routes, routes.OutOf(pad));
}

bool Walker::Follow(const Routes& routes, const Way& way) {
    if (way.empty()) Fail("There is no way");
    const auto stop = std::ranges::find_if(way, [](const Routes::Step& step) { return step.isDug || step.sleigh; });
    std::vector<Vector3> points;
    for (auto step = way.begin(); step != stop; ++step) points.push_back(step->point);
    // Stops short of the block, on the side the player comes from: with the last point at x = 6
    // and the block's middle at x = 10, the walk ends at 7.55.
    if (stop != way.end() && stop->isDug)
        points.push_back(stop->point + Normalized(points.back() - stop->point) * ArmsLength);

    if (!WalkAlong(routes.chart, points)) return false;
    if (stop == way.end()) {
        hands.Lift();
        return Look::IsInControl();
    }
    if (stop->sleigh)
        Ride(*stop->sleigh);
    else
        Dig(routes.chart, stop->point);
    // The block may be gone or the player elsewhere, so the routes no longer fit, and arrival is
    // not claimed.
    return false;
}

bool Walker::WalkAlong(const Chart& chart, const std::vector<Vector3>& points) {
    float walked = 0;
    for (size_t next = 0; next < points.size(); ++next) {
        const Vector3 here = Look::Position();
        // Checked between stretches, not during them: after two stretches of 10 the third is not
        // begun, but a stretch under way is finished.
        if (walked > LegLength) return false;
        // Looks for the farthest point in clear line. A blocked point does not end the search, but
        // the first one beyond a leg's length does.
        for (size_t ahead = next + 1; ahead < points.size() && glm::distance(here, points[ahead]) < LegLength; ++ahead)
            if (chart.IsClearLine(here, points[ahead])) next = ahead;
        walked += glm::distance(here, points[next]);
        if (!WalkTo(points[next], CloseEnough)) return false;
    }
    return true;
}

bool Walker::WalkTo(const Vector3& point, float tolerance) {
    const auto distance = [&] { return glm::distance(Look::Position(), point); };
    while (distance() > tolerance) {
        // Progress is demanded one unit at a time: from 5 away the player must get within 4 before
        // the snag time is up, then within 3. A long walk therefore never runs out of time as long
        // as it advances.
        const float milestone = std::max(distance() - 1, tolerance);
        const auto isPast = [&] {
            if (distance() <= milestone) return true;
            hands.Steer(point - Look::Position());
            return false;
        };
        if (sitting.WaitUntil(isPast, SnagSeconds)) continue;
        if (Look::IsInControl()) Fail("Snagged on the way to {}", ToString(point));
        return false;
    }
    return true;
}

void Walker::Dig(const Chart& chart, const Vector3& middle) {
    const Vector2Int cell = Chart::CellAt(middle);
    const Entity& player = GameTest::Player();
    const auto isAtIt = [&] {
        const Vector3 way = middle - Look::Position();
        // Being near is not enough; the player must also face the block, within about 26 degrees.
        // Steering towards it brings about both.
        if (glm::length(way) <= ArmsLength && glm::dot(Normalized(way), player.transform->Forward()) > FacingCosine)
            return true;
        hands.Steer(way);
        return false;
    };
    // Running out of time here is no failure: the leg just ends, and the block is still there for
    // the next plan.
    if (!sitting.WaitUntil(isAtIt, SnagSeconds)) return;
    hands.Lift();
    if (Blast(chart, cell)) return;

    double lastSwinging = sitting.Seconds();
    sitting.WaitUntil(
        [&] {
            // Each frame with a swing resets the idle time, so a hard block may take long, but a
            // pause of more than 1.5 seconds throws from inside the wait.
            if (player.Get<HarvesterComponent>().isHarvesting) lastSwinging = sitting.Seconds();
            if (sitting.Seconds() - lastSwinging > IdleSeconds)
                Fail("The block on line {}, cell {} will not dig", cell.x, cell.y);
            return !StandsAt(cell);
        },
        LongestDig);
}

bool Walker::Blast(const Chart& chart, Vector2Int cell) {
    const GameMain& game = GameTest::Main();
    if (GameTest::Amount(game.bvResourceData->explosiveItemModel->id) == 0) return false;
    float savedSeconds = 0;
    // Adds up the digging time of the cell and its eight neighbours. Nine cells of 2.5 seconds
    // make 22.5 and are worth an explosive; nine of 2 make 18 and are not.
    for (int line = -1; line <= 1; ++line)
        for (int column = -1; column <= 1; ++column) savedSeconds += chart[cell + Vector2Int(line, column)].digSeconds;
    if (savedSeconds < BlastWorthSeconds) return false;

    if (!hands.Tap(game.canvases->explosiveCanvas->explosiveButton->gameObject->RequireComponent<Button>()))
        return false;
    sitting.journal.Note("set off an explosive");
    sitting.Behold("explosive");
    sitting.Wait(2);
    return true;
}

void Walker::Ride(const FastTravelPointComponent& sleigh) {
    hands.Lift();
    // The countdown has to begin within 0.2 seconds. If it does, a condition that never holds
    // waits out the journey, or until control is lost. If not, the player leaves the pad, so that
    // the next approach steps onto it afresh.
    if (sitting.WaitUntil([&] { return sleigh.travelStartCounter > 0; }, 0.2))
        sitting.WaitUntil([] { return false; }, sleigh.travelStartTime + 1);
    else
        StepOff(Spot(sleigh.trigger->Shape()));
}

} // namespace Borvale::Playthrough
