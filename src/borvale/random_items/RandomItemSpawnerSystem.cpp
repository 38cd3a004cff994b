/*
 * Leaves a random present above a harvested block, at most one per interval by this route. The
 * time of the last one lives in gameStat. The onSpawnRandomItem event goes straight to the
 * spawning step and so neither waits for the interval nor restarts it.
 */
#include "borvale/random_items/RandomItemSpawnerSystem.h"

#include "borvale/random_items/RandomItem.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ecs/system/SpawnAt.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Borvale {

void RandomItemSpawnerSystem::SetupEvents() {
    // The first present takes two intervals from the start of the program.
    gameEvent->onPreloadedGame.Subscribe(this, [this] { gameStat->randomItemSpawnLastTime = SPAWN_INTERVAL; });
    gameEvent->cbCompletedHarvest.Subscribe(this, &RandomItemSpawnerSystem::OnCompletedHarvest);
    gameEvent->onSpawnRandomItem.Subscribe(this, &RandomItemSpawnerSystem::SpawnRandomItem);
}

void RandomItemSpawnerSystem::OnCompletedHarvest(const HarvestableComponent& block,
                                                 const std::vector<HarvesterComponent*>& /*harvesters*/) const {
    // Blocks on the ignore list return before the clock is touched, so they don't use up a present
    // that is due.
    if (std::ranges::count(Resources().ignoreHarvestable, block.data) > 0) return;
    // Strictly more than the interval must pass: after a present at 1300, a harvest at 1900 gives
    // nothing and one at 1901 does.
    if (Time::Elapsed() - gameStat->randomItemSpawnLastTime <= SPAWN_INTERVAL) return;
    gameStat->randomItemSpawnLastTime = Time::Elapsed();
    SpawnRandomItem(block.owner->transform->Position() + Axis::Up * SPAWN_OFFSET_Y);
}

void RandomItemSpawnerSystem::SpawnRandomItem(const Vector3& position) const {
    const auto& items = Resources().randomItems;
    // The checked access throws on an empty list instead of reading past its end.
    const RandomItem& item = *items.at(Random::Range(0, static_cast<int>(items.size())));
    SpawnAt(*this, item.randomItemPrefab, position);
}

} // namespace Borvale
