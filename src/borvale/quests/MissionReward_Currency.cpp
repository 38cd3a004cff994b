/*
 * Raises a game event with the player's screen position, the currency and the amount to pay a
 * quest's reward; the sprite it offers is the currency's own.
 */
#include "borvale/quests/MissionReward_Currency.h"

#include "borvale/quests/QuestStage.h"
#include "engine/render/Camera.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale {

void MissionReward_Currency::ApplyReward(AGameSystem& calledSystem) const {
    const Vector2 from = Camera::Main().WorldToScreenPoint(QuestStage::Player(calledSystem).Position());
    calledSystem.gameEvent->onGetCurrencyEffectable(from, targetCurrency, getAmount);
}

Asset<Sprite> MissionReward_Currency::GetSprite() const {
    return targetCurrency->sprite;
}

} // namespace Borvale
