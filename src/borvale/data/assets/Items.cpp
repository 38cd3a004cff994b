/*
 * Turns the pickup of a field item into a game event: a heap of currency reports its amount, an
 * inventory item reports one of itself.
 */
#include "borvale/data/assets/Items.h"

#include "engine/render/Camera.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

void FieldCollectCurrency::OnGetOnField(AGameSystem& calledSystem, FieldItemComponent& fieldItem) {
    // Projected because the event takes screen coordinates.
    const Vector2 screenPoint = Camera::Main().WorldToScreenPoint(fieldItem.owner->transform->Position());
    calledSystem.gameEvent->onGetCurrencyEffectable(screenPoint, currencyType, amount);
}

void FieldInventoryItem::OnGetOnField(AGameSystem& calledSystem, FieldItemComponent&) {
    calledSystem.gameEvent->onGetInventoryItem(*this, 1);
}

} // namespace Borvale
