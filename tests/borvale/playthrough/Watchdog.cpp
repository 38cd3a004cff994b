/*
 * Checks the running game a few times a second and throws through Fail at the first thing wrong.
 * The log and the progress are checked in cut-scenes too, the ground and the minions only while
 * the player has control. The progress and minion checks each remember when all was last well and
 * compare that with the clock passed in, so the time must never run backwards.
 */
#include "borvale/playthrough/Watchdog.h"

#include "borvale/playthrough/Chart.h"
#include "borvale/stage/BorvaleStageMasterData.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale::Playthrough {
namespace {

constexpr double CheckInterval = 0.25;
constexpr double StuckSeconds = 120;
constexpr double LongestPlaythrough = 3 * 3600;
constexpr double LostSeconds = 45;
constexpr float LostDistance = 25;
constexpr float HeightTolerance = 0.5f;

void CheckLog(Harness& game) {
    for (const std::string& error : game.TakeErrors()) Fail("Logged an error: {}", error);
    for (const std::string& warning : game.Logged(LogLevel::Warning)) Fail("Logged a warning: {}", warning);
}

bool IsOnABridge() {
    return std::ranges::any_of(Look::All<CurrencyTakePointGroup>(), [](const Site* site) {
        // An unbuilt bridge does not count, and a built one only covers the cell that its own
        // position falls in.
        return Look::IsBridge(*site) && site->level > 0 &&
               Chart::CellAt(site->owner->transform->Position()) == Chart::CellAt(Look::Position());
    });
}

void CheckGround() {
    const BorvaleStageMasterData& stage = *GameTest::Main().borvaleStageMasterData;
    const Vector3 position = GameTest::Player().transform->Position();
    const Vector2Int cell = Chart::CellAt(position);
    // The stage's water is a set of characters, and a cell is water when its character on the map
    // is among them.
    const bool isOverWater = stage.water.find(stage.blockDistribution.map.at(cell.x).at(cell.y)) != std::string::npos;
    if (std::abs(position.y) > HeightTolerance || (isOverWater && !IsOnABridge()))
        Fail("The player has left the land, at height {}", position.y);
}

// Changes with all that is earned, spent, built or freed.
std::vector<int> Achievements() {
    std::vector<int> counts{Look::QuestsPassed(), static_cast<int>(Look::Finds().size())};
    for (const Site* site : Look::All<CurrencyTakePointGroup>()) {
        counts.push_back(site->level);
        // A currency that several sites ask for appears several times, which does no harm, as the
        // lists are only compared for equality.
        for (const auto& paid : site->currencieTakes) counts.push_back(GameTest::Amount(paid.type->id));
    }
    return counts;
}

} // namespace

void Watchdog::Check(Harness& game, double seconds) {
    if (seconds < nextCheck) return;
    nextCheck = seconds + CheckInterval;
    CheckLog(game);
    CheckProgress(seconds);
    if (!Look::IsInControl()) return;
    CheckGround();
    CheckMinions(seconds);
}

void Watchdog::CheckProgress(double seconds) {
    // The first reading differs from the empty list and so counts as an achievement. Without
    // control nothing is read, yet the stuck time below runs on, so a cut-scene uses up part of
    // the 120 seconds.
    if (Look::IsInControl())
        if (const std::vector<int> now = Achievements(); now != std::exchange(achievements, now))
            lastAchieved = seconds;
    if (seconds - lastAchieved > StuckSeconds) Fail("Stuck for {} seconds", StuckSeconds);
    if (seconds > LongestPlaythrough) Fail("Going round in circles");
}

void Watchdog::CheckMinions(double seconds) {
    for (const FollowerComponent* minion : Look::All<FollowerGroup>()) {
        const Vector3 position = minion->owner->transform->Position();
        if (glm::distance(position, Look::Position()) < LostDistance) continue;
        // Returns without touching lastTogether, so the time apart adds up: if all were last
        // together at 100, a minion 25 or more away is tolerated at 130 and fails the playthrough
        // from 145 on.
        if (seconds - lastTogether < LostSeconds) return;
        const Vector2Int cell = Chart::CellAt(position);
        Fail("A minion has been left behind on line {}, cell {}", cell.x, cell.y);
    }
    // Reached only when no minion is far off, which includes having none.
    lastTogether = seconds;
}

} // namespace Borvale::Playthrough
