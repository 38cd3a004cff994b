/*
 * Plays a game frame by frame along a closed route and times the frames. Before each step
 * MoveFinger steers, lets go or stands still, judging by how far the player got since the call
 * before. Hub callbacks set up in the constructor count broken blocks and collect whoever
 * harvests; Dig checks those totals after its last frame.
 */
#include "bench/Digger.h"

#include "bench/Samples.h"
#include "engine/base/Time.h"
#include "engine/render/Graphics.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ingame/assign/AssignComponents.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"

#include <GLES3/gl3.h>

namespace Borvale {
namespace {

constexpr float CloseEnough = 0.3f;
constexpr float ShortestStride = 0.005f;
constexpr int FramesToNoticeABlock = 4;
constexpr int FramesToStartDigging = 6;
constexpr int FramesBetweenOffers = 4;
constexpr float MinionReach = 8;

// Every outing does several times better.
constexpr float MostSecondsACell = 9;
constexpr double LeastBlocksASecond = 0.5;

// Hands over every follower of the player, busy or not, as nothing here asks what one is doing.
void SendIdleMinions(AssignTargetComponent& block) {
    const Entity& player = GameTest::Player();
    std::vector<AssigneeComponent*> idle;
    for (const FollowerComponent* follower : player.Get<LeaderComponent>().followers)
        idle.push_back(&follower->owner->Get<AssigneeComponent>());
    GameTest::Hub().onForceAssign(player.Get<AssignerComponent>(), idle, block);
}

} // namespace

Digger::Digger(const Outing& given) : game(given.setup), outing(given), nextCell(given.route.front()) {
    // Appends the inner stops backwards, so that wrapping round the end leads back to the start:
    // stops 0 1 2 3 become 0 1 2 3 2 1. The route needs at least two stops.
    outing.route.insert(outing.route.end(), given.route.rbegin() + 1, given.route.rend() - 1);
    Require(game.StepUntil([] { return GameTest::Main().gameStat.playable; }), "the game cannot be played");
    lastPosition = GameTest::Player().transform->Position();
    lastArrival = Time::Elapsed();
    GameTest::Hub().cbCompletedHarvest.Subscribe(this, [this](auto&&...) { ++blocksBroken; });
    GameTest::Hub().cbPostHarvesting.Subscribe(
        this, [this](auto&, HarvesterComponent& harvester) { diggers.insert(harvester.owner); });
}

void Digger::Dig(double seconds, Samples& frames) {
    for (long left = std::lround(seconds / game.clock.step); left > 0; --left) {
        MoveFinger();
        AssignTargetComponent* block = left % FramesBetweenOffers == 0 ? NextBlockNearby() : nullptr;
        // Choosing the block and moving the finger stay outside the measured time; glFinish brings
        // in the drawing still queued.
        frames.Time([&] {
            if (block) SendIdleMinions(*block);
            game.Step();
            if (Graphics::Device()) glFinish();
        });
        Require(GameTest::Main().gameStat.playable && Time::DeltaTime() > 0, "the game was interrupted");
        Require(Time::Elapsed() - lastArrival < MostSecondsACell, "the player is stuck");
    }
    for (const std::string& error : game.TakeErrors()) Require(false, error);
    Require(blocksBroken >= LeastBlocksASecond * seconds, "too few blocks were broken");
    // The player harvests too, so it has to leave the set before the minions are counted.
    diggers.erase(&GameTest::Player());
    Require(std::ssize(diggers) == outing.diggers, "not every minion dug");
}

void Digger::MoveFinger() {
    const Vector3 position = GameTest::Player().transform->Position();
    const float stride = glm::length(X0Z(position - std::exchange(lastPosition, position)));
    if (framesToStand > 0) {
        // Digging holds the count at 2, so the player steers again on the third call without it.
        // If no digging begins, the stand runs out after six calls.
        framesToStand = GameTest::Player().Get<HarvesterComponent>().isHarvesting ? 2 : framesToStand - 1;
        return;
    }

    framesStuck = stride < ShortestStride ? framesStuck + 1 : 0;
    // True at the fifth short stride in a row; one longer stride starts the count again.
    if (framesStuck > FramesToNoticeABlock) {
        framesStuck = 0;
        framesToStand = FramesToStartDigging;
        return game.Release();
    }
    // Cell by cell, which keeps the player clear of the corners of a narrow way.
    const Vector3 way = X0Z(GameTest::Cell(nextCell.x, nextCell.y) - position);
    game.Steer(way);
    if (glm::length(way) > CloseEnough) return;
    if (nextCell == outing.route[nextStop]) nextStop = (nextStop + 1) % outing.route.size();
    // One cell nearer on each axis that still differs: from (49, 47) towards (44, 47) the sign is
    // (-1, 0), which gives (48, 47).
    nextCell += glm::sign(outing.route[nextStop] - nextCell);
    lastArrival = Time::Elapsed();
}

AssignTargetComponent* Digger::NextBlockNearby() {
    const Entity& player = GameTest::Player();
    std::vector<AssignTargetComponent*> nearby;
    GameTest::Entities().Foreach<HarvestableGroup>([&](const HarvestableGroup& block) {
        if (glm::distance(block.entity->transform->Position(), player.transform->Position()) < MinionReach &&
            GameTest::Hub().fncCheckHarvestable(player.Get<HarvesterComponent>(), *block.data1))
            nearby.push_back(&block.entity->Get<AssignTargetComponent>());
    });
    // The count runs on between calls while the list changes: with a count of 7 and five blocks
    // near, the one at index 2 is offered.
    return nearby.empty() ? nullptr : nearby[blocksOffered++ % nearby.size()];
}

void Digger::Require(bool condition, std::string_view complaint) const {
    if (!condition) Fail("{}, before line {}, cell {}: {}", outing.name, nextCell.x, nextCell.y, complaint);
}

} // namespace Borvale
