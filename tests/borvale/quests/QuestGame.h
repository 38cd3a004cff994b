#pragma once

#include "borvale/quests/ConstructRemainCurrencyPanel.h"
#include "borvale/quests/QuestCanvas.h"
#include "borvale/support/GameTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/outgame/mission/TutorialQuestDefinition.h"

namespace Borvale {

// The game with quests: those of the shipped chain, or the given list of them.
class QuestGame : public GameTest {
public:
    explicit QuestGame(Setup setup = {}, const std::string& quests = {}) : GameTest(With(std::move(setup), quests)) {}

    static QuestCanvas& Panel() { return *Main().canvases->questCanvas; }
    static PlayerTalkPanel& Talk() { return *Panel().playerTalkPanel; }
    static bool IsTalking() { return Talk().gameObject->IsActiveSelf(); }
    static GameStat& Stat() { return Main().gameStat; }
    static int Passed() { return Record().tutorialQuestSaveData->tutorialQuestProgress; }

    // The name of the quest that is being counted; empty between two.
    static std::string Running() {
        return Stat().missionInstances.empty() ? "" : Hub().fncGetCurrentQuestDef()->missionName;
    }

    // What the world arrow points at; null while there is none.
    static GameObject* ArrowTarget() { return Stat().tutorialArrow ? Stat().tutorialArrowTargetObject.Get() : nullptr; }

    // The rows of the cost list that show, as in "wood 20", with a "!" for a red one.
    static std::vector<std::string> Costs();

    // Meets the goal of the running quest, whatever it is.
    static void Complete() {
        const Asset<AMissionDefinition> quest = Hub().fncGetCurrentQuestDef();
        Hub().onMissionProgressed(quest, quest->goalCount);
    }

    // Taps every talk away, until a quest is running and the camera is back. False when that does not happen.
    [[nodiscard]] bool PlayOnToNextQuest();

private:
    static Setup With(Setup setup, const std::string& quests);
};

} // namespace Borvale
