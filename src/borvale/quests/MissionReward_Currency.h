#pragma once

#include "venmora/outgame/mission/QuestPlugIns.h"

namespace Borvale {

// Pays a currency, which flies from the player to its counter.
class MissionReward_Currency : public ARewardItemAttribute {
public:
    void ApplyReward(AGameSystem& calledSystem) const override;
    Asset<Sprite> GetSprite() const override;

    Asset<CurrencyModel> targetCurrency;

    REFLECT(MissionReward_Currency, ARewardItemAttribute, targetCurrency)
};

} // namespace Borvale
