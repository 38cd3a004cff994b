/*
 * Animates a new antenna level and then starts the search for that level's item. The table begins
 * at level 1, so both lookups subtract one from the level. The search event goes out last, after
 * the pop, a pause and the lifetime of the pulse.
 */
#include "borvale/building/BuildingDefinition_Antenna.h"

#include "borvale/building/BuildSteps.h"
#include "venmora/ecs/presets/LifeTimeComponent.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/system/SpawnAt.h"

namespace Borvale {
namespace {

constexpr float WarmUpSeconds = 1;

} // namespace

Template<> BuildingDefinition_Antenna::GetRendererPrefab(int level) const {
    // Level 0 has no entry and thus no prefab; level 1 reads entry 0.
    return level > 0 ? Nearest(objectDataOnLevel, level - 1).rendererChangeNextPrefab : nullptr;
}

void BuildingDefinition_Antenna::OnBuild(AGameSystem& calledSystem, BuildingComponent& building) {
    PlayInFocus(calledSystem, building, BuildEffectIE(calledSystem, building));
}

// A level set up this way starts no search.
void BuildingDefinition_Antenna::OnBuildImmediately(AGameSystem&, BuildingComponent&) {}

Routine BuildingDefinition_Antenna::BuildEffectIE(AGameSystem& calledSystem, BuildingComponent& building) {
    calledSystem.gameEvent->onChangePlayable(false);
    ChangeRenderer();
    Celebrate(calledSystem);
    co_await Pop(building.rendererRoot);
    co_await TweenSystem::WaitTime(WarmUpSeconds);

    const Vector3 top = building.rendererRoot->Position() + fieldItemSearchEffectSpawnOffset;
    const Entity& pulse = SpawnAt(calledSystem, fieldItemSearchEffectPrefab, top);
    // The lifetime is read before the wait begins and the pulse is not touched afterwards, so it
    // may vanish in the meantime.
    co_await TweenSystem::WaitTime(pulse.Get<LifeTimeComponent>().lifetime);
    calledSystem.gameEvent->onStartSearchFieldItem(Nearest(objectDataOnLevel, building.currentLevel - 1).searchItem);
}

} // namespace Borvale
