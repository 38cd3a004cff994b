/*
 * Checks each pick-up that spawns against the saved list of collected ids. A known id is removed
 * at once; otherwise its trigger is tied to OnPlayerEnter, which hands over the contents, records
 * the id, announces it and removes the entity. The same check is offered to other systems through
 * fncCheckFieldItemCollected.
 */
#include "borvale/field/FieldItemCollectSystem.h"

#include "borvale/data/World.h"
#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/field/FieldItemView.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/system/SpawnAt.h"

namespace Borvale {

void FieldItemCollectSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &FieldItemCollectSystem::OnSpawnedEntity);
    gameEvent->fncCheckFieldItemCollected.Provide(this, &FieldItemCollectSystem::IsCollected);
}

bool FieldItemCollectSystem::IsCollected(const std::string& id) const {
    return std::ranges::count(fieldItemCollectSaveData->collectedItemIDs, id) > 0;
}

void FieldItemCollectSystem::OnSpawnedEntity(Entity& entity) {
    const auto* item = entity.GetComponent<FieldItemComponent>();
    // The event reports every kind of entity; those without this component are ignored.
    if (!item) return;
    if (IsCollected(item->id))
        gameEvent->onRemovedEntity(entity);
    else if (item->triggerEnterHandler->Claim(entity))
        item->triggerEnterHandler->onTriggerEnter.Subscribe(this, &FieldItemCollectSystem::OnPlayerEnter);
}

void FieldItemCollectSystem::OnPlayerEnter(Entity& entity, const Collider& other) {
    auto& item = entity.Get<FieldItemComponent>();
    // Only the player collects, and an entity that is no longer alive gives nothing.
    if (other.gameObject->tag != PlayerTag || !item.getItemData || !entity.isAlive) return;
    item.getItemData->OnGetOnField(*this, item);
    // Ahead of the news, since a listener may save the game.
    fieldItemCollectSaveData->collectedItemIDs.push_back(item.id);
    gameEvent->onGetFieldItem(item);
    if (item.viewRoot) Celebrate(*item.viewRoot);
    // Comes last, as the item and its view are still read above.
    gameEvent->onRemovedEntity(entity);
}

void FieldItemCollectSystem::Celebrate(const FieldItemView& view) const {
    gameEvent->onPlaySoundBV(view.collectSound);
    if (view.collectEffect) SpawnAt(*this, view.collectEffect, view.transform->Position());
}

} // namespace Borvale
