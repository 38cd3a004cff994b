/*
 * Watches spawned entities for chests, removes those the save data marks as opened, and opens the
 * others when the player enters their trigger. Opening picks a random item, announces and grants
 * it, and records the chest by its save key.
 */
#include "borvale/collection/TreasureBoxSystem.h"

#include "borvale/collection/CollectionItem.h"
#include "borvale/data/components/TreasureBoxComponent.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "venmora/core/HapticsType.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/movement/PlayerInputCompoennt.h"

namespace Borvale {

void TreasureBoxSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &TreasureBoxSystem::OnSpawnedEntity);
}

void TreasureBoxSystem::OnSpawnedEntity(Entity& entity) {
    const auto* box = entity.GetComponent<TreasureBoxComponent>();
    if (!box) return;
    if (box->triggerEnterHandler->Claim(entity))
        box->triggerEnterHandler->onTriggerEnter.Subscribe(this, &TreasureBoxSystem::OnTriggerEnter);
    if (IsOpened(*box)) gameEvent->onRemovedEntity(entity);
}

void TreasureBoxSystem::OnTriggerEnter(Entity& entity, const Collider& other) const {
    const auto& box = entity.Get<TreasureBoxComponent>();
    // The mark is checked again here, as the trigger can fire more than once for the same chest.
    if (ComponentBehind<PlayerInputCompoennt>(other) && !IsOpened(box)) Open(box);
}

bool TreasureBoxSystem::IsOpened(const TreasureBoxComponent& box) const {
    return treasureBoxData->treasureBoxOpened[box.saveKey];
}

void TreasureBoxSystem::Open(const TreasureBoxComponent& box) const {
    box.animator->SetTrigger("tri_open");
    const auto& items = box.collectionDatabase->items;
    // Items the player already owns are not left out, so a chest can yield a duplicate. The
    // database must not be empty, or at() throws.
    const Asset<CollectionItem>& item = items.at(Random::Range(0, static_cast<int>(items.size())));
    gameEvent->onShowNewCollectionItemPanel(item);
    if (gameEvent->onVibrate) gameEvent->onVibrate(HapticsType::Medium);
    gameEvent->onGetCollectionItem(item);
    box.pedestalObject->SetActive(false);
    // From here on, entering the trigger does nothing.
    treasureBoxData->treasureBoxOpened.SetElement(box.saveKey, true);
}

} // namespace Borvale
