#pragma once

#include "engine/scene/Template.h"
#include "venmora/outgame/mission/QuestPlugIns.h"

// The start responses that point at a quest's focus target.
namespace Borvale {

class QuestArrowRenderer;

// Base of both: when the target leaves the world, it goes on to the quest's next one.
class AArrowResponse : public ATQStartResponseAttribute {
public:
    void OnTutorialQuestStarted(TutorialQuestDefinition& questDefinition, AGameSystem& calledSystem,
                                bool isPrepare) override;
    void OnTutorialQuestEnded(TutorialQuestDefinition&, AGameSystem& calledSystem, bool isPrepare) override;

private:
    virtual void StartPointing(AGameSystem& calledSystem, Transform& target) = 0;
    virtual void StopPointing(AGameSystem& calledSystem) = 0;
};

// A compass on the quest panel, in place of the location button.
class BN_TQR_ShowDirectionArrow : public AArrowResponse {
public:
    void OnTutorialQuestEnded(TutorialQuestDefinition& questDefinition, AGameSystem& calledSystem,
                              bool isPrepare) override;

    Template<QuestArrowRenderer> arrowRendererPrefab;

    REFLECT(BN_TQR_ShowDirectionArrow, ATQStartResponseAttribute, arrowRendererPrefab)

private:
    void StartPointing(AGameSystem& calledSystem, Transform& target) override;
    void StopPointing(AGameSystem&) override;

    Ref<QuestArrowRenderer> instance;
};

// The arrow in the world.
class BN_TQR_ShowTutoArrow : public AArrowResponse {
    void StartPointing(AGameSystem& calledSystem, Transform& target) override;
    void StopPointing(AGameSystem& calledSystem) override;
};

} // namespace Borvale
