#pragma once

#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/quests/QuestCanvas.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Venmora::OutGame {

// Plays the chain of tutorial quests, one at a time: it stages each, keeps its panel up to date, pays its rewards and
// starts the next. The save keeps the place in the chain; a quest's own count starts anew with every load.
class TutorialQuestSystem : public AGameSystem, public ISystemUseUI<Borvale::QuestCanvas> {
public:
    using ChainRecord = Borvale::BorvaleSaveData::TutorialQuestSaveData;

    TutorialQuestSystem(std::shared_ptr<ChainRecord> saveData, Asset<AudioClip> clearSound)
        : tutorialQuestSaveData(std::move(saveData)), tutorialQuestClearSound(std::move(clearSound)) {}

    void SetupEvents() override;

private:
    using Mission = Asset<AMissionDefinition>;
    using Quest = Asset<TutorialQuestDefinition>;
    using QuestUIData = Borvale::QuestCanvas::QuestUIData;

    // Empty once the chain is finished.
    Quest CurrentQuest() const;
    AMissionSaveData& Record() const { return *tutorialQuestSaveData->currentQuestSaveData; }
    void ResetRecord(const AMissionDefinition& quest) const;

    void SetupTutorialQuests();
    void NextQuestSetup();
    Routine NextQuestSetupAfterPause();
    Routine CheckGoNextQuestWithPlayable(Mission definition);
    void CheckGoNextQuest(const Mission& definition);
    Routine UpdateViewInfoWithPlayable(Mission definition);
    void UpdateViewInfo(const Mission& definition, bool immediately);
    // Until the player is in control and the game is not paused.
    Routine WaitForPlay() const;

    QuestUIData ExchangeQuestUIData(const AMissionDefinition& mission) const;
    // The same with the quest's answer to a tap.
    QuestUIData ClickableUIData(const Mission& mission);
    void ShowQuestUI(const Mission& mission) { canvas1->ShowUI(ClickableUIData(mission)); }
    void UpdateQuestUI(const Mission& mission, bool immediately) {
        canvas1->UpdateUI(ClickableUIData(mission), immediately);
    }
    void ClearQuestUI(const AMissionDefinition& mission) const;

    std::shared_ptr<ChainRecord> tutorialQuestSaveData;
    Asset<AudioClip> tutorialQuestClearSound;
};

} // namespace Venmora::OutGame
