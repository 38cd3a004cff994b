/*
 * Turns each claimed grant into an event on the claiming system's gameEvent; the balance,
 * inventory or upgrade itself is left to the subscribers.
 */
#include "borvale/random_items/Grants.h"

#include "borvale/random_items/RandomItemComponent.h"
#include "engine/render/Camera.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

void RIAttr_Currency::Claim(AGameSystem& calledSystem, RandomItemComponent& randomItem) {
    // The present still stands in its place here, since RandomItemSystem::Claim starts the flight
    // only after the grants.
    const Vector2 start = Camera::Main().WorldToScreenPoint(randomItem.owner->transform->Position());
    calledSystem.gameEvent->onGetCurrencyEffectable(start, itemType, amount);
}

void RIAttr_InventoryItem::Claim(AGameSystem& calledSystem, RandomItemComponent& /*randomItem*/) {
    calledSystem.gameEvent->onGetInventoryItem(itemType, amount);
}

void RIAttr_InstantUpgrade::Claim(AGameSystem& calledSystem, RandomItemComponent& /*randomItem*/) {
    calledSystem.gameEvent->onGetInstantUpgrade(type);
}

} // namespace Borvale
