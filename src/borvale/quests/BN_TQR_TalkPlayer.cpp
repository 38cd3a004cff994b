#include "borvale/quests/BN_TQR_TalkPlayer.h"

#include "borvale/quests/FocusResponses.h"
#include "borvale/quests/QuestCanvas.h"
#include "borvale/quests/QuestStage.h"
#include "engine/render/Camera.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ingame/camera/CameraFollowerComponent.h"

namespace Borvale {
namespace {

// Compared with a squared length, so it stands for a distance of 0.00001. An override nearer to
// zero than that counts as not set.
constexpr float ZeroSqrLength = 1e-10f;

std::function<void()> ResumePlay(Ref<AGameSystem> system, Ref<GameObject> standIn = nullptr) {
    return [system = std::move(system), standIn = std::move(standIn)] {
        system->gameEvent->onChangePlayable(true);
        if (standIn) standIn->Destroy();
    };
}

} // namespace

void BN_TQR_TalkPlayer::OnTutorialQuestEnded(TutorialQuestDefinition& questDefinition, AGameSystem& calledSystem,
                                             bool isPrepare) {
    if (isPrepare) return;
    // Both branches below must pass on ResumePlay, or the controls stay off after the talk.
    calledSystem.gameEvent->onChangePlayable(false);
    if (mode == PlayerTalkPanel::ShowMode::WithFocus) return TalkWithFocus(questDefinition, calledSystem);

    // The close-up would otherwise show the back of a head more often than not.
    QuestStage::Player(calledSystem).SetRotation(LookRotation(X0Z(-Camera::Main().transform->Forward())));
    QuestStage::Panel(calledSystem).ShowPlayerTalkPanel(mode, ResumePlay(calledSystem), text);
}

void BN_TQR_TalkPlayer::TalkWithFocus(const TutorialQuestDefinition& quest, AGameSystem& calledSystem) const {
    const Entity* subject = FindSubject(quest, calledSystem);
    GameObject* standIn = nullptr;
    if (!subject) {
        // The focus call needs an entity, so an empty spot gets a bare one. It has to last as long
        // as the talk, which is why ResumePlay destroys it and not this method.
        standIn = &GameObject::Create("TemporaryFocusTarget");
        standIn->transform->SetPosition(focusPosOverride);
        subject = &QuestStage::AddBareEntity(*standIn);
    }
    calledSystem.gameEvent->onFocusCamera(
        subject->GetComponent<CameraFollowerComponent>(), *subject->gameObject,
        QuestStage::Panel(calledSystem).ShowPlayerTalkPanelIE(mode, ResumePlay(calledSystem, standIn), text), nullptr);
}

Entity* BN_TQR_TalkPlayer::FindSubject(const TutorialQuestDefinition& quest, AGameSystem& calledSystem) const {
    if (SqrLength(focusPosOverride) < ZeroSqrLength) return FocusTargetOf(quest, calledSystem);
    const std::vector<Entity*> standing = QuestStage::CameraFollowersAt(focusPosOverride);
    return standing.empty() ? nullptr : standing.front();
}

} // namespace Borvale
