#include "venmora/outgame/mission/MissionViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"

namespace Venmora::OutGame {

void RewardItemView::SetRewardItemView(const ARewardItemAttribute& attribute, int amount) const {
    contentImage->sprite = attribute.GetSprite();
    getAmountText->SetText(std::to_string(amount));
}

void RewardListView::SetRewardListView(const TutorialQuestDefinition::Rewards& rewards) const {
    for (size_t i = 0; i < rewardItemViews.size(); ++i) {
        const ARewardItemAttribute* reward = i < rewards.entries.size() ? rewards.entries[i].item.get() : nullptr;
        rewardItemViews[i]->gameObject->SetActive(reward != nullptr);
        if (reward) rewardItemViews[i]->SetRewardItemView(*reward, reward->getAmount);
    }
}

} // namespace Venmora::OutGame
