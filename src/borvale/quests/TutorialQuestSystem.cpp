/*
 * Plays a chain of quests one after another, with the saved progress as the index of the current
 * one. After loading, the responses of passed quests are run again and the current quest is set
 * up. Mission events then start routines that wait until the game is running before they update
 * the panel or end the quest. Ending one advances the progress, clears the panel and, if another
 * follows, pays the rewards and sets up the next after a pause.
 */
#include "borvale/quests/TutorialQuestSystem.h"

#include "engine/base/Time.h"
#include "engine/platform/Analytics.h"
#include "venmora/core/HapticsType.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/MissionImplementations.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/outgame/mission/TutorialQuestDefinition.h"

#include <ranges>

namespace Venmora::OutGame {
namespace {

constexpr float PauseBetweenQuests = 2;

const std::vector<Asset<TutorialQuestDefinition>>& Chain() {
    return Resources().missionImplementations->tutorialQuest.questLists;
}

} // namespace

void TutorialQuestSystem::SetupEvents() {
    const auto updateView = [this](const Mission& definition, int) {
        // Handed to the tween runner as a routine, because the update may have to wait for play to
        // resume.
        gameEvent->onTweenActivate(UpdateViewInfoWithPlayable(definition));
    };
    gameEvent->onFinishedLoading.Subscribe(this, &TutorialQuestSystem::SetupTutorialQuests);
    gameEvent->onMissionProgressed.Subscribe(this, updateView);
    gameEvent->onForceChangeMissionProgress.Subscribe(this, updateView);
    gameEvent->onEndedMissionCount.Subscribe(this, [this](const Mission& definition) {
        gameEvent->onTweenActivate(CheckGoNextQuestWithPlayable(definition));
    });
    gameEvent->fncGetCurrentQuestDef.Provide(this, &TutorialQuestSystem::CurrentQuest);
}

TutorialQuestSystem::Quest TutorialQuestSystem::CurrentQuest() const {
    const int progress = tutorialQuestSaveData->tutorialQuestProgress;
    // The progress is also the number of quests passed. In a chain of five, 4 is the last quest
    // and 5 gives null, meaning that all are done.
    return progress < std::ssize(Chain()) ? Chain().at(progress) : nullptr;
}

void TutorialQuestSystem::ResetRecord(const AMissionDefinition& quest) const {
    // Assigns a whole new record, so the count and the completed flag fall back to their defaults
    // along with the name.
    Record() = {.missionName = quest.missionName};
}

void TutorialQuestSystem::SetupTutorialQuests() {
    int& passed = tutorialQuestSaveData->tutorialQuestProgress;
    // A negative value from the save would be invalid both as an index and as the number to take
    // below.
    passed = std::max(passed, 0);
    for (const Quest& quest : Chain() | std::views::take(passed))
        for (auto* response : quest->Responses()) response->OnTutorialQuestStarted(*quest, *this, true);

    // Comes after the passed quests have been replayed, so the current quest starts from the scene
    // they left behind.
    if (CurrentQuest())
        NextQuestSetup();
    else
        canvas1->gameObject->SetActive(false);
}

void TutorialQuestSystem::NextQuestSetup() {
    const Quest quest = CurrentQuest();
    ResetRecord(*quest);
    // Has to follow the reset and precede the check below: listeners can count here what is
    // already done, and the check reads the result.
    gameEvent->onStartedMissionCount(quest, tutorialQuestSaveData->currentQuestSaveData);
    // One that is met already shows nothing, but must not leave its building bound.
    const bool isMet = Record().progressCount >= quest->goalCount;
    for (auto* response : quest->Responses()) response->OnTutorialQuestStarted(*quest, *this, isMet);
    ShowQuestUI(quest);
}

Routine TutorialQuestSystem::NextQuestSetupAfterPause() {
    // The empty tween serves purely as a delay.
    co_await TweenSystem::Tween(PauseBetweenQuests, [](float) {});
    while (!gameStat->playable) co_await NextFrame();
    NextQuestSetup();
}

// In a chain of five, progress 3 gives 4 < 5 and waits a frame; progress 4 gives 5 < 5, which is
// false, and skips it.
Routine TutorialQuestSystem::CheckGoNextQuestWithPlayable(Mission definition) {
    // What met the goal may have a cut-scene waiting in the runner, which goes first. Not so for the last quest: its
    // cut-scene ends the run, and the next run must find it passed.
    if (tutorialQuestSaveData->tutorialQuestProgress + 1 < std::ssize(Chain())) co_await NextFrame();
    co_await WaitForPlay();
    CheckGoNextQuest(definition);
}

void TutorialQuestSystem::CheckGoNextQuest(const Mission& definition) {
    const Quest ended = definition.As<TutorialQuestDefinition>();
    // Other kinds of mission raise the same event and end here.
    if (!ended) return;

    const Quest current = CurrentQuest();
    // The responses are told before the progress moves on, while their quest is still the current
    // one.
    for (auto* response : current->Responses()) response->OnTutorialQuestEnded(*current, *this, false);
    ++tutorialQuestSaveData->tutorialQuestProgress;
    const Quest next = CurrentQuest();
    // NextQuestSetup resets it again, but only after the pause. Until then the save would pair the
    // new progress with the old quest's count.
    if (next) ResetRecord(*next);

    if (gameEvent->onVibrate) gameEvent->onVibrate(HapticsType::Medium);
    if (gameEvent->onPlaySoundBV) gameEvent->onPlaySoundBV(tutorialQuestClearSound);
    ClearQuestUI(*ended);
    if (!next) return;

    for (ARewardItemAttribute& reward : ended->rewards) reward.ApplyReward(*this);
    Analytics::SendEvent("QuestClear", ended->missionName);
    gameEvent->onTweenActivate(NextQuestSetupAfterPause());
}

Routine TutorialQuestSystem::UpdateViewInfoWithPlayable(Mission definition) {
    co_await WaitForPlay();
    UpdateViewInfo(definition, false);
}

void TutorialQuestSystem::UpdateViewInfo(const Mission& definition, bool immediately) {
    // Missions other than the current quest report through the same events, and are let through
    // only while the record is marked completed.
    if (definition && (Record().isCompleted || definition == Mission(CurrentQuest())))
        UpdateQuestUI(definition, immediately);
}

// Playable alone is not enough: with the time scale at zero the game stands still as well.
Routine TutorialQuestSystem::WaitForPlay() const {
    while (!gameStat->playable || Time::Scale() == 0) co_await NextFrame();
}

TutorialQuestSystem::QuestUIData TutorialQuestSystem::ExchangeQuestUIData(const AMissionDefinition& mission) const {
    const auto* shifted = mission.missionCountTypeAttribute.As<IMissionViewNumberOffsetControllable>();
    // Added to both numbers, so 2 of 5 with an offset of 1 reads 3/6.
    const int offset = shifted ? shifted->ViewNumberOffset() : 0;
    return {
        .icon = mission.icon,
        .title = mission.description,
        .currentCount = Record().progressCount + offset,
        .maxCount = mission.goalCount + offset,
    };
}

TutorialQuestSystem::QuestUIData TutorialQuestSystem::ClickableUIData(const Mission& mission) {
    QuestUIData data = ExchangeQuestUIData(*mission);
    const Quest quest = mission.As<TutorialQuestDefinition>();
    if (!quest) return data;
    // Without such a response onClicked stays empty, and the canvas then disables its button.
    if (const auto responses = quest->Responses<ITutorialQuestUIClickedResponse>(); !responses.empty())
        data.onClicked = [this, quest, responses] {
            for (auto* response : responses) response->OnTutorialQuestUIClicked(*quest, *this);
        };
    return data;
}

void TutorialQuestSystem::ClearQuestUI(const AMissionDefinition& mission) const {
    QuestUIData data = ExchangeQuestUIData(mission);
    // The record may already have been reset for the next quest, so its count is replaced and the
    // finished quest shows a full bar.
    data.currentCount = data.maxCount;
    canvas1->ClearUI(data);
}

} // namespace Venmora::OutGame
