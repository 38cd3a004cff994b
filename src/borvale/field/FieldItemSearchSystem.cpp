/*
 * Puts a locate marker on field items that have been searched for, and takes it off when one is
 * collected. A search names an inventory item and marks the first field item in the world that
 * yields it. Markers are not stored: OnGameStart repeats the searches of the antenna levels
 * already reached.
 */
#include "borvale/field/FieldItemSearchSystem.h"

#include "borvale/building/BuildingDefinition_Antenna.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/data/views/LocateViewTarget.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {

FieldItemSearchSystem::FieldItemSearchSystem(const BV_ResourceData& resources)
    : fieldItemSearchDistance(resources.fieldItemSearchDistance) {}

void FieldItemSearchSystem::SetupEvents() {
    gameEvent->onGameStart.Subscribe(this, &FieldItemSearchSystem::OnGameStart);
    gameEvent->onGetFieldItem.Subscribe(this, &FieldItemSearchSystem::OnGetFieldItem);
    gameEvent->onStartSearchFieldItem.Subscribe(this, &FieldItemSearchSystem::OnStartSearchFieldItem);
}

void FieldItemSearchSystem::OnGameStart() const {
    entityManager->Foreach<ConstructionGroup>([&](const ConstructionGroup& group) {
        const auto antenna = group.data1->buildingDefinition.As<BuildingDefinition_Antenna>();
        // Other kinds of building are passed over.
        if (!antenna) return;
        const auto& levels = antenna->objectDataOnLevel;
        // Level n has unlocked entries 0 to n-1: a current level of 2 searches for entries 0 and
        // 1. The second test stops at the end of the data if the level runs past it.
        for (int level = 0; level < group.data1->currentLevel && level < std::ssize(levels); ++level)
            OnStartSearchFieldItem(levels[level].searchItem);
    });
}

void FieldItemSearchSystem::OnGetFieldItem(const FieldItemComponent& item) const {
    // The marker target is optional here, unlike in a search, which requires one on the item it
    // finds.
    if (auto* target = item.owner->gameObject->GetComponent<LocateViewTarget>()) gameEvent->onHideLocateView(*target);
}

void FieldItemSearchSystem::OnStartSearchFieldItem(const Asset<InventoryItemModel>& model) const {
    const Entity* found = entityManager->GetFirstFromPredicate<FieldItemGroup>([&](const Entity& entity) {
        // An empty model matches nothing, so a level without a search item marks nothing.
        return model && entity.Get<FieldItemComponent>().getItemData.Owner() == model.Owner();
    });
    if (!found) return;
    gameEvent->onShowLocateView(found->gameObject->RequireComponent<LocateViewTarget>(), std::nullopt,
                                fieldItemSearchDistance);
}

} // namespace Borvale
