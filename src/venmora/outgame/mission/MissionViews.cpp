/*
 * Fills reward views from a quest's rewards, pairing the two lists in order.
 */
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
    auto reward = rewards.begin();
    for (const auto& view : rewardItemViews) {
        const bool isShown = reward != rewards.end();
        // With three views and two rewards the third view is switched off; with four rewards the
        // last one is not shown.
        view->gameObject->SetActive(isShown);
        if (!isShown) continue;
        view->SetRewardItemView(*reward, reward->getAmount);
        ++reward;
    }
}

} // namespace Venmora::OutGame
