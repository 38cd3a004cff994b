/*
 * Restores, raises and saves building levels. A spawned building takes its level from the save
 * record and shows the matching model at once; a construct event stores the new level first and
 * then plays the effects, with or without a camera focus, before the build is finished. Buildings
 * that start out covered stay inactive while blocks are known to stand on them, a set that trigger
 * events fill and entity removals empty.
 */
#include "borvale/building/ConstructionSystem.h"

#include "borvale/building/ABuildingDefinition.h"
#include "borvale/building/BuildSteps.h"
#include "venmora/common/GameObjectExtensions.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/camera/CameraFollowerComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Borvale {
namespace {

// Once level 1 is reached the covering blocks no longer matter, and the update stops switching the
// object on and off.
bool MayBeCovered(const BuildingComponent& building) {
    return building.isInitCovered && building.currentLevel <= 0;
}

void OnTriggerEnter(Entity& entity, const Collider& other) {
    entity.Get<BuildingComponent>().coveringHarvestables.Add(ComponentBehind<HarvestableComponent>(other));
}

// What puts the model of the building's present level in place.
std::function<void()> RendererSwap(const BuildingComponent& building) {
    // The model is picked now and not when the function runs, so the level must be set beforehand.
    // A level without a model leaves the present one standing.
    return
        [root = building.rendererRoot, model = building.buildingDefinition->GetRendererPrefab(building.currentLevel)] {
            if (!model) return;
            DestroyChildren(*root);
            Instantiate(model, &*root);
        };
}

} // namespace

void ConstructionSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &ConstructionSystem::OnSpawnedEntity);
    gameEvent->onRemovedEntity.Subscribe(this, &ConstructionSystem::OnRemovedHarvestable);
    gameEvent->onConstruct.Subscribe(this, &ConstructionSystem::OnConstruct);
}

void ConstructionSystem::OnUpdate(float) {
    entityManager->Foreach<ConstructionGroup>([](ConstructionGroup& group) {
        if (MayBeCovered(*group.data1))
            group.entity->gameObject->SetActive(group.data1->coveringHarvestables.Count() == 0);
    });
}

void ConstructionSystem::OnSpawnedEntity(Entity& entity) {
    auto* building = entity.GetComponent<BuildingComponent>();
    if (!building) return;
    // Comes first, because the loaded level decides below whether the building can still be
    // covered.
    LoadSaveData(*building);

    // Covered or not, a quest that looks at a place finds the building there by this trigger.
    if (building->triggerEnterHandler) building->triggerEnterHandler->owner = &entity;
    if (!MayBeCovered(*building)) return;
    // Subscribed before the trigger is switched on again, so that no enter it reports from then on
    // is missed.
    building->triggerEnterHandler->onTriggerEnter.Subscribe(this, OnTriggerEnter);
    building->trigger->SetEnabled(false);
    building->trigger->SetEnabled(true);
}

void ConstructionSystem::LoadSaveData(BuildingComponent& building) {
    // The pointer leads into a vector that SetLevel may grow, so it is not kept beyond this block.
    if (const auto* saved = FindSaveData(building)) {
        building.currentLevel = saved->currentLevel;
        building.buildingDefinition->OnLoadedSaveData(*this, building, *saved);
    }
    SetLevel(building, building.currentLevel);
    RendererSwap(building)();
    building.buildingDefinition->OnBuildImmediately(*this, building);
}

void ConstructionSystem::OnConstruct(BuildingComponent& building, int newLevel) {
    SetLevel(building, newLevel);
    ABuildingDefinition& definition = *building.buildingDefinition;
    definition.onChangeRenderer = RendererSwap(building);
    // Three ways lead on: without effects the build is done at once, a kind that is not effectable
    // plays them as a plain routine, and an effectable one does so under a camera focus that
    // reports its completion.
    if (!building.constructEffect) return definition.OnBuild(*this, building);

    auto* effectable = dynamic_cast<IBuildingDef_Effectable*>(&definition);
    if (!effectable) return gameEvent->onTweenActivate(ConstructIE(building, nullptr));
    gameEvent->onFocusCamera(building.owner->GetComponent<CameraFollowerComponent>(), *building.owner->gameObject,
                             ConstructIE(building, effectable), [this] { gameEvent->cbConstructEffectCompleted(); });
}

// Saved ahead of the show, so that a build that is cut short still counts.
void ConstructionSystem::SetLevel(BuildingComponent& building, int level) {
    building.currentLevel = level;
    if (building.level0sRendererRoot && level > 0) building.level0sRendererRoot->gameObject->SetActive(false);

    if (auto* saved = FindSaveData(building))
        saved->currentLevel = level;
    else
        record->constructDatas.push_back({building.id, level});
}

Routine ConstructionSystem::ConstructIE(BuildingComponent& building, IBuildingDef_Effectable* effectable) {
    // One effect ends before the next begins. Without an effectable the definition ends the build
    // itself in OnBuild; otherwise CompleteBuild follows the build effect.
    for (IConstructEffectPlayer& effect : building.constructEffect) co_await effect.ConstructEffectIE(*this, building);
    if (!effectable) co_return building.buildingDefinition->OnBuild(*this, building);
    co_await effectable->BuildEffectIE(*this, building);
    CompleteBuild(*this, *building.owner);
}

BorvaleSaveData::ConstructData* ConstructionSystem::FindSaveData(const BuildingComponent& building) const {
    auto& entries = record->constructDatas;
    const auto found = std::ranges::find(entries, building.id, &BorvaleSaveData::ConstructData::buildingId);
    return found == entries.end() ? nullptr : &*found;
}

void ConstructionSystem::OnRemovedHarvestable(const Entity& entity) const {
    const auto* block = entity.GetComponent<HarvestableComponent>();
    if (!block) return;
    entityManager->Foreach<ConstructionGroup>([&](ConstructionGroup& group) {
        BuildingComponent& building = *group.data1;
        // With two blocks on a building the first removal leaves one and changes nothing; the
        // second shows the building. Blocks that never covered it drop out at Remove.
        if (!building.coveringHarvestables.Remove(block) || building.coveringHarvestables.Count() > 0) return;
        // A block that only left with its part of the stage comes back, and must be noticed again.
        if (block->currentHealth <= 0) building.trigger->SetEnabled(false);
        group.entity->gameObject->SetActive(true);
    });
}

} // namespace Borvale
