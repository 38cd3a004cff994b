#pragma once

#include "engine/scene/Asset.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Sprite;
}

// What a tutorial quest is made of. In every call the system is the TutorialQuestSystem.
namespace Venmora::OutGame {

// Stages a quest in the world. It belongs to an asset and so outlives the scene: whatever it keeps of one is a Ref.
class ATQStartResponseAttribute : public Tracked {
public:
    // With isPrepare the quest needs no playing any more: only what it leaves behind is restored, and nothing shown.
    virtual void OnTutorialQuestStarted(TutorialQuestDefinition& questDefinition, AGameSystem& calledSystem,
                                        bool isPrepare) = 0;
    virtual void OnTutorialQuestEnded(TutorialQuestDefinition& /*questDefinition*/, AGameSystem& /*calledSystem*/,
                                      bool /*isPrepare*/) {}

    REFLECT(ATQStartResponseAttribute, ())
};

// A start response that also answers a tap on the quest panel.
class ITutorialQuestUIClickedResponse {
public:
    virtual ~ITutorialQuestUIClickedResponse() = default;
    virtual void OnTutorialQuestUIClicked(TutorialQuestDefinition& questDefinition, AGameSystem& calledSystem) = 0;
};

// Something that a quest pays.
class ARewardItemAttribute {
public:
    virtual ~ARewardItemAttribute() = default;
    virtual void ApplyReward(AGameSystem& calledSystem) const = 0;
    virtual Asset<Sprite> GetSprite() const = 0;

    int getAmount = 0;

    REFLECT(ARewardItemAttribute, (), getAmount)
};

} // namespace Venmora::OutGame
