#pragma once

#include "engine/scene/Component.h"
#include "venmora/outgame/mission/TutorialQuestDefinition.h"

namespace Engine {
class Picture;
}

// Ready-made parts for a game that lays out its own mission screens.
namespace Venmora::OutGame {

// A reward's icon and amount.
class RewardItemView : public Component {
public:
    void SetRewardItemView(const ARewardItemAttribute& attribute, int amount) const;

    Ref<Picture> contentImage;
    Ref<Text> getAmountText;

    REFLECT(RewardItemView, Component, contentImage, getAmountText)
};

// As many rewards as it has views for.
class RewardListView : public Component {
public:
    // The views that get no reward are hidden.
    void SetRewardListView(const TutorialQuestDefinition::Rewards& rewards) const;

    std::vector<Ref<RewardItemView>> rewardItemViews;

    REFLECT(RewardListView, Component, rewardItemViews)
};

class AMissionView : public Component {
public:
    REFLECT(AMissionView, Component)

protected:
    AMissionView() = default;
};

class CurrentTutorialQuestView : public AMissionView {
public:
    Ref<Text> descriptionText;
    Ref<Text> progressText;
    Ref<Slider> progressSlider;
    Ref<Animator> animator;
    Ref<GameObject> rewardRoot;
    Ref<RewardItemView> rewardItemView;

    REFLECT(CurrentTutorialQuestView, AMissionView, descriptionText, progressText, progressSlider, animator, rewardRoot,
            rewardItemView)
};

class TutorialQuestUI : public Component {
public:
    Ref<GameObject> root;
    Ref<CurrentTutorialQuestView> currentTutorialQuestView;

    REFLECT(TutorialQuestUI, Component, root, currentTutorialQuestView)
};

} // namespace Venmora::OutGame
