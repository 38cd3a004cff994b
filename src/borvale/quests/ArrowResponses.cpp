/*
 * Points an arrow at the focus target of a running tutorial quest. The base class finds the target
 * and watches for its removal, while the derived classes decide how the arrow is shown: in the
 * quest panel, or through hub events.
 */
#include "borvale/quests/ArrowResponses.h"

#include "borvale/quests/FocusResponses.h"
#include "borvale/quests/QuestArrowRenderer.h"
#include "borvale/quests/QuestCanvas.h"
#include "borvale/quests/QuestStage.h"

namespace Borvale {

void AArrowResponse::OnTutorialQuestStarted(TutorialQuestDefinition& questDefinition, AGameSystem& calledSystem,
                                            bool isPrepare) {
    // No arrow in the prepare phase, and none when the quest has no target.
    const Entity* currentTarget = isPrepare ? nullptr : FocusTargetOf(questDefinition, calledSystem);
    if (!currentTarget) return;
    StartPointing(calledSystem, *currentTarget->transform);

    // Only this handler knows the target and the system, and it ends with the scene's hub.
    calledSystem.gameEvent->onRemovedEntity.Subscribe(
        this, [this, &questDefinition, &calledSystem, currentTarget](const Entity& removed) {
            // The event reports every removed entity, so others are passed over.
            if (&removed != currentTarget) return;
            calledSystem.gameEvent->onRemovedEntity.Unsubscribe(this);
            StopPointing(calledSystem);
            // Starts over with the next target, which subscribes again; hence the old subscription
            // is dropped first. If no target is left, the arrow stays off.
            OnTutorialQuestStarted(questDefinition, calledSystem, false);
        });
}

void AArrowResponse::OnTutorialQuestEnded(TutorialQuestDefinition&, AGameSystem& calledSystem, bool isPrepare) {
    if (isPrepare) return;
    calledSystem.gameEvent->onRemovedEntity.Unsubscribe(this);
    StopPointing(calledSystem);
}

void BN_TQR_ShowDirectionArrow::OnTutorialQuestEnded(TutorialQuestDefinition& questDefinition,
                                                     AGameSystem& calledSystem, bool isPrepare) {
    AArrowResponse::OnTutorialQuestEnded(questDefinition, calledSystem, isPrepare);
    // Puts the location button back in place of the arrow picture.
    if (!isPrepare) QuestStage::Panel(calledSystem).ChangeSubPanel(QuestCanvas::SubPanelType::LocationButton);
}

void BN_TQR_ShowDirectionArrow::StartPointing(AGameSystem& calledSystem, Transform& target) {
    const QuestCanvas& panel = QuestStage::Panel(calledSystem);
    panel.ChangeSubPanel(QuestCanvas::SubPanelType::RenderTexture);
    instance = panel.SetRenderTarget(arrowRendererPrefab, {});
    if (!instance) return;
    // The player is set before the target, and the target is what StopPointing clears.
    instance->playerTransform = QuestStage::Player(calledSystem);
    instance->target = target;
}

void BN_TQR_ShowDirectionArrow::StopPointing(AGameSystem&) {
    // The instance and its sub-panel stay, so the picture remains in the panel between two targets
    // until the quest ends.
    if (instance) instance->target = nullptr;
}

void BN_TQR_ShowTutoArrow::StartPointing(AGameSystem& calledSystem, Transform& target) {
    // Nothing is kept here: whoever listens to the hub shows the arrow and removes it.
    calledSystem.gameEvent->onGenerateTutorialArrow(QuestStage::Player(calledSystem), target);
}

void BN_TQR_ShowTutoArrow::StopPointing(AGameSystem& calledSystem) {
    calledSystem.gameEvent->onRemoveTutorialArrow();
}

} // namespace Borvale
