#pragma once

#include "borvale/quests/PlayerTalkPanel.h"
#include "engine/base/Math.h"
#include "venmora/outgame/mission/QuestPlugIns.h"

namespace Borvale {

// Lets the player's character say something when the quest is done. The controls are taken away meanwhile.
class BN_TQR_TalkPlayer : public ATQStartResponseAttribute {
public:
    void OnTutorialQuestStarted(TutorialQuestDefinition&, AGameSystem&, bool) override {}
    void OnTutorialQuestEnded(TutorialQuestDefinition& questDefinition, AGameSystem& calledSystem,
                              bool isPrepare) override;

    std::string text;
    PlayerTalkPanel::ShowMode mode = PlayerTalkPanel::ShowMode::Common;
    Vector3 focusPosOverride; // where the camera goes WithFocus; zero for the quest's focus target

    REFLECT(BN_TQR_TalkPlayer, ATQStartResponseAttribute, text, mode, focusPosOverride)

private:
    void TalkWithFocus(const TutorialQuestDefinition& quest, AGameSystem& calledSystem) const;
    // Null when nothing is there.
    Entity* FindSubject(const TutorialQuestDefinition& quest, AGameSystem& calledSystem) const;
};

} // namespace Borvale
