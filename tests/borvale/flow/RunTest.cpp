/*
 * Follows whole runs of the game, from the scenes of a launch to the ending or the death that
 * starts it over, and checks which parts of the record outlast them. The launch test drives a bare
 * Harness, while the others start from prepared maps and records. Where a reload is due, a Ref to
 * the old GameMain is taken beforehand and turns false once that scene is gone; only then does it
 * make sense to look at the new one.
 */
#include "borvale/building/BuildingSite.h"
#include "borvale/data/World.h"
#include "borvale/flow/BorvaleGame.h"
#include "borvale/quests/QuestCanvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ingame/combat/HitpointComponent.h"

namespace Borvale {
namespace {

using testing::ElementsAre;
using testing::Field;

// The scenes of one launch, up to the game's.
std::vector<std::string> ScenesOfLaunch(Harness& app) {
    std::vector<std::string> names;
    EXPECT_TRUE(app.StepUntil(
        [&] {
            const std::string& name = Scenes::Active().Name();
            // The condition runs again and again during a scene, so a name is added only when it
            // changes: Entry, Entry, BlackOutScene, Story gives Entry, Story.
            if (name != "BlackOutScene" && (names.empty() || names.back() != name)) names.push_back(name);
            return name == "MainGame";
        },
        20));
    return names;
}

TEST(Run, OnlyTheFirstLaunchTellsTheStory) {
    Harness app({.game = MakeGame()});
    EXPECT_THAT(ScenesOfLaunch(app), ElementsAre("Entry", "Story", "MainGame"));
    EXPECT_THAT(app.Logged(LogLevel::Info), testing::Contains("Analytics: Game started"));
    app.Kill();
    app.Start();
    EXPECT_THAT(ScenesOfLaunch(app), ElementsAre("Entry", "MainGame"));
}

TEST(Run, WithoutTheFirstBuildingTheStartSequenceStillEnds) {
    GameTest game({.blocks = {"~~~", "~.~", "~~~"}, .props = {"", " P"}, .playsStartSequence = true});
    EXPECT_TRUE(game.Record().isGameStartEffectPlayed);
    EXPECT_TRUE(game.Main().gameStat.playable);
    EXPECT_EQ(Camera::Main().fieldOfView, 16);
}

TEST(Run, TheStartSequenceWaitsUntilTheFirstTalkIsTappedAway) {
    // The game becomes playable only after the tap below, so the setup must not wait for that
    // itself.
    BuildingSite game('A', {.playsStartSequence = true, .waitsUntilLoaded = false});
    // Long enough to show that the talk does not close on its own.
    game.StepSeconds(30);
    const PlayerTalkPanel& talk = *game.Main().canvases->questCanvas->playerTalkPanel;
    EXPECT_TRUE(talk.gameObject->IsActiveInHierarchy());
    EXPECT_FALSE(game.IsPlayable());

    game.Tap(*talk.closeButton->gameObject);
    game.WaitUntilLoaded();
    EXPECT_TRUE(game.Record().isGameStartEffectPlayed);
    EXPECT_TRUE(game.Main().canvases->gameObject->IsActiveSelf());
}

TEST(Run, TheEndingLeadsToANewRunThatKeepsOnlyWhatIsPersistent) {
    constexpr int LastQuest = 29;
    // Leaves the last quest open with airplane0 at level 3, so that one walk to the pad brings on
    // the ending.
    const auto nearlyDone = [](BorvaleSaveData& record) {
        BuildingSite::AtLevel("airplane0", 3)(record);
        record.tutorialQuestSaveData->tutorialQuestProgress = LastQuest;
        record.whistleSaveData->isShown = true;
        record.positionSaveData->playerPos = CellToWorld(48, 51, 64);
    };
    GameTest game({.currencies = {{"ore", 999}, {"stone", 999}, {"screw", 99}, {"token", 40}},
                   .items = {"axe", "goalpiece_engine"},
                   .minions = 6,
                   .prepare = nearlyDone,
                   .hasQuests = true});
    // The arrow's target is read next, so the arrow has to be there first, and the camera has to
    // be done with its focus.
    ASSERT_TRUE(game.StepUntil([&] { return game.Main().gameStat.tutorialArrow && !game.Hub().getFocusing(); }));
    const Vector3 pad = game.Main().gameStat.tutorialArrowTargetObject->Find("Pad")->transform->Position();
    ASSERT_TRUE(game.WalkTo(pad));

    const Ref<GameMain> oldScene = game.Main();
    // The height shows that the ending has begun to lift the player; the old scene goes only after
    // that.
    ASSERT_TRUE(game.StepUntil([&] { return game.Player().transform->Position().y > 20; }, 60));
    ASSERT_TRUE(game.StepUntil([&] { return !oldScene; }, 20));
    game.StepSeconds(10);
    EXPECT_FALSE(game.Record().isGameStartEffectPlayed);
    EXPECT_LT(game.Player().transform->Position().y, 1);
    EXPECT_THAT(game.Record().constructDatas, testing::Each(Field(&BorvaleSaveData::ConstructData::currentLevel, 0)));
    // Of what the setup gave, the six minions, the ore and the engine piece are gone, while the 40
    // tokens and the axe remain.
    EXPECT_EQ(game.FollowerCount(), 0);
    EXPECT_EQ(game.Amount("ore"), 0);
    EXPECT_EQ(game.Amount("goalpiece_engine"), 0);
    EXPECT_EQ(game.Amount("token"), 40);
    EXPECT_EQ(game.Amount("axe"), 1);
    EXPECT_EQ(game.Record().tutorialQuestSaveData->tutorialQuestProgress, LastQuest + 1) << "the last quest is passed";
    EXPECT_TRUE(game.Record().whistleSaveData->isShown);
}

TEST(Run, DeathStartsAgainAtTheStartMarkAndKeepsAllProgress) {
    GameTest game(
        {.blocks = {"~~~~~", "~...~", "~~~~~"}, .props = {"", " P"}, .currencies = {{"wood", 7}}, .minions = 1});
    // Away from the mark in cell (1, 1), so that the position checked at the end cannot simply be
    // the place of death.
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 3)));
    const Ref<GameMain> oldScene = game.Main();
    auto& health = game.Player().Get<HitpointComponent>();
    health.damageApplyInterval = 0;
    game.Hub().onDamage({&health}, health.maxHP, false);
    ASSERT_TRUE(game.StepUntil([&] { return !oldScene; }));
    // Read before the wait for loading, since a start sequence that plays to its end sets this
    // flag.
    EXPECT_FALSE(game.Record().isGameStartEffectPlayed);

    game.WaitUntilLoaded();
    EXPECT_THAT(game.Player().transform->Position(), IsNear(game.Cell(1, 1), 0.1f));
    EXPECT_EQ(game.Amount("wood"), 7);
    EXPECT_EQ(game.FollowerCount(), 1);
}

} // namespace
} // namespace Borvale
