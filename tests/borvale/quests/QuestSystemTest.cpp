/*
 * Checks how single quests behave, using small chains that are written as JSON in the test and
 * played in a small yard. Quest and Chain build the text, QuestGame puts it in place of the quest
 * file, and the test then acts as a player would or reports progress through the hub. What follows
 * is read from the quest panel, the save record, the arrows and the log. Many waits are tuned to
 * the pause between two quests, so a change to that timing shows up here first. Positions in the
 * JSON give the column first, whereas Cell takes the row first.
 */
#include "borvale/data/assets/Items.h"
#include "borvale/data/components/SealedInBlockTargetComponent.h"
#include "borvale/hud/ZoomInOutCanvas.h"
#include "borvale/quests/QuestGame.h"
#include "borvale/quests/TutorialCanvas.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Picture.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"
#include "venmora/outgame/item/CurrencyModel.h"

#include <fmt/format.h>

namespace Borvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Names no event to count, so progress comes from Complete or from a response that reports it,
// such as BN_TQR_FocusAnyPos.
constexpr const char* None = R"({"$type": "MissionCount_None"})";

// It pays five tokens.
std::string Quest(const char* name, int goal, const char* counter = None, const char* responses = "") {
    // Literal braces are doubled because fmt reads single ones as fields. The null before the
    // currency reward makes each of these quests also cover an empty entry in the list.
    return fmt::format(R"({{"missionName": "{0}", "description": "{0}", "goalCount": {1},
        "missionCountTypeAttribute": {2}, "actOnStarted": [{3}], "rewards": [null,
        {{"$type": "MissionReward_Currency", "targetCurrency": "data/items/Currencies#token", "getAmount": 5}}]}})",
                       name, goal, counter, responses);
}

std::string Chain(const std::vector<std::string>& quests) {
    return fmt::format("{}", fmt::join(quests, ","));
}

// The player stands at (2, 3), with a workshop site at (2, 6).
GameTest::Setup Yard() {
    // Rows and columns count from 0, and the props lie over the blocks cell by cell. The '-' at
    // (2, 2) and (4, 8) is snow; the 'I' at (4, 1) is a different block, which holds the friend
    // 'm' inside it.
    return {.blocks = {"~~~~~~~~~~", "~........~", "~.-......~", "~........~", "~I......-~", "~~~~~~~~~~"},
            .props = {"", "", "   P  W", "", " m"},
            .items = {"shovel"}};
}

// The last walk enters the cell of the block, which proves that it is gone. A failed ASSERT leaves
// this helper but not the test that called it.
void Dig(GameTest& game, const Vector3& from, const Vector3& block) {
    ASSERT_TRUE(game.WalkTo(from));
    game.PushTowards(block, 0.6);
    game.StepSeconds(8);
    ASSERT_TRUE(game.WalkTo(block));
}

std::string Count() {
    return QuestGame::Panel().countText->GetText();
}

TEST(QuestSystemTest, AQuestPaysAndStartsTheNextButTheLastOnlyEnds) {
    QuestGame game(Yard(), Chain({Quest("First", 3), Quest("Last", 1)}));
    game.Hub().onMissionProgressed(game.Hub().fncGetCurrentQuestDef(), 1);
    game.StepSeconds(0.5);
    EXPECT_EQ(Count(), "1/3");
    EXPECT_FLOAT_EQ(game.Panel().fillBar->fillAmount, 1 / 3.0f);

    // Reports 3 more after the 1 already counted, yet the text must stop at 3/3.
    game.Complete();
    // These two waits bracket the pause between quests: after 1.8 seconds none is running, and
    // after 2.2 the next one is.
    game.StepSeconds(1.8);
    EXPECT_EQ(Count(), "3/3");
    EXPECT_EQ(game.Running(), "");
    game.StepSeconds(0.4);
    EXPECT_EQ(game.Running(), "Last");
    EXPECT_EQ(game.Panel().titleText->GetText(), "Last");

    game.Complete();
    game.StepSeconds(4);
    EXPECT_EQ(game.Passed(), 2);
    EXPECT_FALSE(game.Hub().fncGetCurrentQuestDef());
    // Two quests with five tokens each would give 10 if the last one paid as well.
    EXPECT_EQ(game.Amount("token"), 5);
    EXPECT_THAT(game.Logged(LogLevel::Info), Contains("Analytics: QuestClear = First"));
    EXPECT_THAT(game.Logged(LogLevel::Info), Not(Contains("Analytics: QuestClear = Last")));

    game.Restart();
    EXPECT_FALSE(game.Panel().gameObject->IsActiveSelf());
}

TEST(QuestSystemTest, ASavedPlaceOutsideTheChainCountsAsItsNearestEnd) {
    // In a chain of one quest, -3 counts as 0 and starts it, while 7 counts as 1, the end, where
    // nothing runs.
    for (const auto& [place, running] : {std::pair(-3, "Only"), std::pair(7, "")}) {
        GameTest::Setup setup = Yard();
        setup.prepare = [&](BorvaleSaveData& record) { record.tutorialQuestSaveData->tutorialQuestProgress = place; };
        EXPECT_EQ(QuestGame(setup, Quest("Only", 1)).Running(), running);
    }
}

TEST(QuestSystemTest, CompletionWaitsForPlayAndTakesAWaitingArrowWithIt) {
    QuestGame game(Yard(), Chain({Quest("Dig", 1, None, R"({"$type": "BN_TQR_ShowTutoArrow"},
        {"$type": "BN_TQR_FocusEntity", "targetFocusTag": "snow", "isPlayOnTutoStarted": false})")}));
    game.Step(2);
    game.Hub().onChangePlayable(false);
    // The arrow is asked for and withdrawn while play is held, so the request must not surface
    // once play resumes.
    game.Hub().onGenerateTutorialArrow(*game.Player().transform, *game.ArrowTarget()->transform);
    game.Hub().onRemoveTutorialArrow();
    game.Complete();
    game.Step(5);
    EXPECT_EQ(game.Passed(), 0);

    // Play is allowed again but time stands still, which has to hold completion back as well. The
    // arrow is gone even so, before the quest has passed.
    Time::SetScale(0);
    game.Hub().onChangePlayable(true);
    game.Step(5);
    EXPECT_EQ(game.Passed(), 0);
    EXPECT_EQ(game.ArrowTarget(), nullptr);

    Time::SetScale(1);
    game.Step(2);
    EXPECT_EQ(game.Passed(), 1);
}

TEST(QuestSystemTest, AQuestThatIsAlreadyMetShowsNothingButStillBinds) {
    // One of the listed items is enough: the yard gives the shovel but no axe, so the goal is met
    // at the start.
    const char* counter = R"({"$type": "MissionCount_GetInventoryItem",
        "itemTypes": ["data/items/Tools#axe", "data/items/Tools#shovel"]})";
    const char* responses =
        R"({"$type": "BN_TQR_BindBuildingActive", "targetMapPositions": [[6, 2]], "isActive": false},
        {"$type": "BN_TQR_FocusEntity", "targetFocusTag": "snow"})";
    QuestGame game(Yard(), Chain({Quest("Own", 1, counter, responses), Quest("Next", 1)}));
    // Five steps are far less than the usual pause between quests, so a quest that is met from the
    // start must pass without it. Its camera focus is skipped, but its binding has to stay, since
    // later quests build on it.
    game.Step(5);
    EXPECT_FALSE(game.Hub().getFocusing());
    EXPECT_EQ(game.Passed(), 1);
    EXPECT_EQ(game.Stat().bindActiveBuildings.size(), 1u);
}

TEST(QuestSystemTest, OnlyTheListedBlocksCountAndTheArrowsMoveOnToTheNext) {
    QuestGame game(
        Yard(),
        Chain({Quest("Dig", 3, R"({"$type": "MissionCount_BreakBlock", "targetBlocks": ["data/blocks/Blocks#snow"]})",
                     R"({"$type": "BN_TQR_FocusEntity", "targetFocusTag": "snow", "isPlayOnTutoStarted": false},
        {"$type": "BN_TQR_ShowTutoArrow"},
        {"$type": "BN_TQR_ShowDirectionArrow", "arrowRendererPrefab": "templates/quests/CompassNeedle"},
        {"$type": "BN_TQR_ShowBuildReqCurrencyList", "targetPosition": [6, 2]})")}));
    const Asset<CurrencyModel> wood = Assets::Load<CurrencyModel>("data/items/Currencies#wood");
    game.Step(2);
    // Both snow blocks are possible targets, and the arrow starts with the one right beside the
    // player.
    EXPECT_THAT(game.ArrowTarget()->transform->Position(), IsNear(game.Cell(2, 2)));
    EXPECT_TRUE(game.Panel().renderTexture->gameObject->IsActiveSelf());
    EXPECT_THAT(game.Costs(), Contains("wood 20!"));

    Dig(game, game.Cell(2, 3), game.Cell(2, 2));
    // This block is not snow, so digging it must leave the count at 1.
    Dig(game, game.Cell(4, 2), game.Cell(4, 1));
    EXPECT_EQ(Count(), "1/3");
    EXPECT_THAT(game.ArrowTarget()->transform->Position(), IsNear(game.Cell(4, 8)));
    // The needle has been given a new target by now, and a leftover from the first would make two.
    EXPECT_EQ(game.Panel().renderTargetParentInstance->Children().size(), 1u);

    // The count starts anew, and the responses hold nothing of the scene that is gone.
    game.Hub().onGameFailedBV(game.Player());
    const Ref<GameObject> oldPlayer = game.Player().gameObject;
    // The old player has to be gone before the wait for loading, which could otherwise find the
    // old scene still loaded and return at once.
    ASSERT_TRUE(game.StepUntil([&] { return !oldPlayer; }, 30));
    game.WaitUntilLoaded();
    game.Step(2);
    EXPECT_EQ(Count(), "0/3");
    // The count is back at 0, but the snow at (2, 2) stays dug, so the arrow goes straight to the
    // block that is left.
    EXPECT_THAT(game.ArrowTarget()->transform->Position(), IsNear(game.Cell(4, 8)));
    // Exactly the amount needed is enough to clear the red mark.
    game.Hub().onGetCurrency(wood, 20);
    EXPECT_THAT(game.Costs(), Contains("wood 20"));

    game.Complete();
    game.Step(2);
    EXPECT_EQ(game.ArrowTarget(), nullptr);
    EXPECT_TRUE(game.Panel().locationButton->gameObject->IsActiveSelf());
}

TEST(QuestSystemTest, RescuesPlacesAndUpgradesAreCounted) {
    GameTest::Setup setup = Yard();
    setup.prepare = [](BorvaleSaveData& record) { record.toolUpgradeDatas = {{"shovel", 2}}; };
    QuestGame game(setup, Chain({Quest("Free", 1, R"({"$type": "MissionCount_RescueMinion"})"),
                                 Quest("Go", 2, None, R"({"$type": "BN_TQR_FocusAnyPos", "targetPosition": [3, 1],
                                      "reachPosCheckerPrefab": "templates/quests/ReachChecker"},
                                      {"$type": "BN_TQR_ShowTutoArrow"})"),
                                 Quest("Upgrade", 3, R"({"$type": "MissionCount_ToolUpgrade",
                                      "targetModel": "data/items/Tools#shovel"})")}));
    // Breaking the block frees the friend, which meets the first quest without a call to Complete.
    Dig(game, game.Cell(4, 2), game.Cell(4, 1));
    ASSERT_TRUE(game.PlayOnToNextQuest());
    ASSERT_EQ(game.Running(), "Go");
    // Held as a reference so that the end of the quest can be seen to destroy the object. Its
    // position [3, 1] is Cell(1, 3).
    const Ref<GameObject> checker = game.ArrowTarget();
    EXPECT_THAT(checker->transform->Position(), IsNear(game.Cell(1, 3)));

    // Staying there counts once, and coming back counts again.
    ASSERT_TRUE(game.WalkTo(game.Cell(4, 3)));
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 3)));
    game.StepSeconds(2);
    EXPECT_EQ(Count(), "1/2");
    ASSERT_TRUE(game.WalkTo(game.Cell(4, 3)));
    ASSERT_TRUE(game.WalkTo(game.Cell(1, 3)));
    ASSERT_TRUE(game.PlayOnToNextQuest());
    EXPECT_FALSE(checker);

    // It starts from the level that the tool has.
    EXPECT_EQ(Count(), "2/3");
    // An upgrade of another item must not count. That of the shovel takes the count from 2 to 3,
    // and the quest stops running at once.
    game.Hub().onUpgradedInventoryItem(Assets::Load<UpgradableInventoryItem>("data/items/Items#boots"));
    EXPECT_EQ(game.Running(), "Upgrade");
    game.Hub().onUpgradedInventoryItem(Assets::Load<UpgradableInventoryItem>("data/items/Tools#shovel"));
    EXPECT_EQ(game.Running(), "");
}

// Content may leave a plug-in out, as null or {}: what it would do is left undone, and the rest plays on.
TEST(QuestSystemTest, AQuestAndASealedFriendWithoutTheirPlugInsLoadAndPlayWithoutThem) {
    GameTest::Setup setup = Yard();
    // Replaces the template of the sealed friend with one whose plug-in is null; the quest below
    // has {} in place of a counter.
    setup.harness.files["templates/field/MinionInIce.json"] =
        R"({"components": {"EntityComponent": {"SealedInBlockTargetComponent": {"brokenAttribute": null}}}})";
    QuestGame game(setup, Chain({Quest("Uncounted", 1, "{}"), Quest("Last", 1)}));
    ASSERT_EQ(game.Running(), "Uncounted");
    ASSERT_EQ(game.Entities().GetEntityNumbers<SealedEntityInBlockGroup>(), 1);

    Dig(game, game.Cell(4, 2), game.Cell(4, 1));
    game.StepSeconds(5);
    // Without the plug-in nobody joins the player, but the block still counts as opened in the
    // save record, and the uncounted quest does not take it for progress.
    EXPECT_EQ(game.FollowerCount(), 0);
    EXPECT_TRUE(FindOrAddById(game.Record().sealedInBlockTargetDatas, "MinionInIce0").collected);
    EXPECT_EQ(game.Running(), "Uncounted");

    // Without a counter, a quest can still be met by a direct report.
    game.Complete();
    ASSERT_TRUE(game.PlayOnToNextQuest());
    EXPECT_EQ(game.Running(), "Last");
    game.Restart();
    EXPECT_EQ(game.Running(), "Last");
}

TEST(QuestSystemTest, ABuildingIsBoundUntilItsQuestWhoseCostListFollowsThePayment) {
    GameTest::Setup setup = Yard();
    setup.currencies = {{"wood", 5}, {"snow", 500}};
    QuestGame game(setup, Chain({Quest("Wait", 1, None, R"({"$type": "BN_TQR_BindBuildingActive",
                                     "targetMapPositions": [[6, 2]], "isActive": false})"),
                                 Quest("Build", 1, R"({"$type": "MissionCount_Construction", "targetBuildingID": "work",
                                     "targetLevel": 1, "viewNumberOffset": 2})",
                                       R"({"$type": "BN_TQR_BindBuildingActive", "targetMapPositions": [[6, 2]]},
                                     {"$type": "BN_TQR_ShowBuildReqCurrencyList", "targetPosition": [6, 2]})")}));
    // The site is bound by the first quest, so standing on it with plenty of snow must cost
    // nothing.
    ASSERT_TRUE(game.WalkTo(game.Cell(2, 6)));
    game.StepSeconds(2);
    EXPECT_EQ(game.Amount("snow"), 500);

    // Steps off the site first, so that the full price can be read before any payment begins.
    ASSERT_TRUE(game.WalkTo(game.Cell(3, 8)));
    game.Complete();
    ASSERT_TRUE(game.PlayOnToNextQuest());
    // The offset of 2 is added to both numbers, so 0 of 1 reads as 2/3.
    EXPECT_EQ(Count(), "2/3");
    EXPECT_THAT(game.Costs(), ElementsAre("snow 20", "wood 20!"));

    game.StepSeconds(1);
    ASSERT_TRUE(game.WalkTo(game.Cell(2, 6)));
    game.StepSeconds(3);
    // All 20 snow are paid, so that row is gone. The 5 wood in hand went in too, which leaves 15,
    // still red because none is left.
    EXPECT_THAT(game.Costs(), ElementsAre("wood 15!"));

    // The part already paid has to survive the restart, or the row would read 20 again.
    game.Restart();
    game.StepSeconds(0.5);
    EXPECT_THAT(game.Costs(), ElementsAre("wood 15!"));
    game.Hub().onGetCurrency(Assets::Load<CurrencyModel>("data/items/Currencies#wood"), 15);
    EXPECT_THAT(game.Costs(), ElementsAre("wood 15"));
    // No walk follows the restart, so the player has to be back on the site for the last 15 wood
    // to be paid.
    ASSERT_TRUE(game.StepUntil([&] { return game.Passed() == 2; }, 20));
    game.StepSeconds(2);
    EXPECT_FALSE(game.Panel().constructRemainCurrencyPanel->gameObject->IsActiveSelf());
}

TEST(QuestSystemTest, TheLocationButtonShowsTheTargetOnceAtATime) {
    // The focus is set not to play when the quest starts, so the button is what brings the camera
    // there.
    QuestGame game(Yard(),
                   Chain({Quest("Look", 1, None, R"({"$type": "BN_TQR_FocusBuilding", "targetIDBase": "workshop",
                                      "targetLevelList": [0], "isPlayOnTutoStarted": false})")}));
    std::vector<Vector3> shown;
    game.Hub().onFocusCamera.Subscribe(
        [&](auto, GameObject& at, auto, auto) { shown.push_back(at.transform->Position()); });
    game.StepSeconds(1);
    game.Tap(*game.Panel().locationButton->gameObject);
    // Half a second later the first focus is still going on, and the second tap must not add
    // another.
    game.StepSeconds(0.5);
    game.Tap(*game.Panel().locationButton->gameObject);
    EXPECT_THAT(shown, ElementsAre(IsNear(game.Cell(2, 6))));
}

TEST(QuestSystemTest, ATalkHoldsTheGameAndOneWithFocusMustBeReadFirst) {
    QuestGame game(Yard(), Chain({Quest("A", 1, None, R"({"$type": "BN_TQR_TalkPlayer", "text": "Hello"})"),
                                  Quest("B", 1, None, R"({"$type": "BN_TQR_TalkPlayer", "text": "Look over there",
                                      "mode": "WithFocus", "focusPosOverride": [15, 0, 6]})"),
                                  Quest("C", 1)}));
    // The talk belongs to A but is shown once A is complete, and B waits for it to close. Three
    // seconds are longer than the usual pause, so the talk is what keeps B from running.
    game.Complete();
    game.StepSeconds(3);
    EXPECT_FALSE(game.Stat().playable);
    EXPECT_EQ(game.Running(), "");
    EXPECT_EQ(game.Talk().mainText->maxVisibleCharacters, 5);
    ASSERT_TRUE(game.PlayOnToNextQuest());

    game.Complete();
    // All 15 characters of the text are visible at this point, so the tap that follows cannot be
    // one that merely completes the text. It must still leave the talk open.
    ASSERT_TRUE(game.StepUntil([&] { return game.IsTalking() && game.Talk().mainText->maxVisibleCharacters == 15; }));
    game.Tap(Vector2(270, 480));
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.IsTalking());
    // Nothing stands there, so the camera holds a stand-in, which goes with the talk.
    const auto standIn = [] {
        return Scenes::FindObject([](const GameObject& object) { return object.name == "TemporaryFocusTarget"; });
    };
    EXPECT_NE(standIn(), nullptr);
    ASSERT_TRUE(game.PlayOnToNextQuest());
    EXPECT_FALSE(game.IsTalking());
    EXPECT_EQ(game.Running(), "C");
    EXPECT_EQ(standIn(), nullptr);
}

TEST(QuestSystemTest, TheCloseUpOfATalkSeesTheSpeakerAlone) {
    GameTest::Setup yard = Yard();
    yard.minions = 2;
    QuestGame game(yard, Quest("A", 1, None, R"({"$type": "BN_TQR_TalkPlayer", "text": "Hello"})"));
    game.Complete();
    ASSERT_TRUE(game.StepUntil([&] { return game.IsTalking(); }));
    const GameObject* cameraObject =
        Scenes::FindObject([](const GameObject& object) { return object.name == "PlayerOnlyRenderCamera"; });
    const Camera& closeUp = Ref(cameraObject)->RequireComponent<Camera>();

    // Every renderer of the speaker and of the minions about it, shown or not, such as the tools that they carry.
    const Transform& speaker = *game.Player().transform;
    // A set, because minions and player may hang under the same root, whose tree should be
    // searched once.
    std::set<GameObject*> tops;
    const auto addTop = [&](const Entity& entity) {
        GameObject* top = entity.gameObject;
        while (const Transform* parent = top->transform->Parent()) top = parent->gameObject;
        tops.insert(top);
    };
    addTop(game.Player());
    for (const FollowerComponent* minion : game.Player().Get<LeaderComponent>().followers) addTop(*minion->owner);
    ASSERT_EQ(game.FollowerCount(), 2);
    std::vector<std::string> strays;
    int seen = 0;
    for (GameObject* top : tops)
        top->ForEachInTree([&](const GameObject& object) {
            // Skips what the close-up camera does not draw, judged by layer. Whether an object is
            // active plays no part, so hidden tools are checked too.
            if (!object.GetComponent<Renderer>() || !closeUp.cullingMask.Contains(object.layer)) return;
            // Climbs from the object itself: reaching the speaker means that it belongs there, and
            // running out of parents makes it a stray.
            const Transform* above = object.transform;
            while (above && above != &speaker) above = above->Parent();
            if (above)
                ++seen;
            else
                strays.push_back(object.name);
        });
    // A camera that draws nothing would have no strays either, so at least one renderer of the
    // speaker must count.
    EXPECT_GT(seen, 0);
    EXPECT_THAT(strays, IsEmpty());
}

// The share of the close-up's pixels that the speaker covers in a talk, with the camera zoomed out or not.
double CloseUpCover(bool isZoomedOut) {
    GameTest::Setup yard = Yard();
    // The picture is read back pixel by pixel below, which needs real rendering.
    yard.harness.graphics = true;
    QuestGame game(yard, Quest("A", 1, None, R"({"$type": "BN_TQR_TalkPlayer", "text": "Hello"})"));
    if (isZoomedOut) {
        const auto distance = [&] {
            return glm::length(Camera::Main().transform->Position() - game.Player().transform->Position());
        };
        const float unzoomed = distance();
        game.Tap(*game.Main().canvases->zoomInOutCanvas->zoomInOutButton->gameObject);
        game.StepSeconds(1.5);
        // If the tap did nothing, both measurements would be of the same view and agree for no
        // good reason.
        EXPECT_GT(distance(), unzoomed * 1.5f) << "the tap zoomed out";
    }
    game.Complete();
    EXPECT_TRUE(game.StepUntil(game.IsTalking));
    game.StepSeconds(0.5);

    const Image picture = dynamic_cast<const RenderTexture&>(*game.Talk().playerOnlyRenderImage->texture).Read();
    // The background of the close-up is transparent, so any pixel with some alpha belongs to the
    // speaker.
    int covered = 0;
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x) covered += picture.At({x, y}).a > 0;
    return double(covered) / (picture.size.x * picture.size.y);
}

TEST(QuestSystemTest, TheCloseUpFramesTheSpeakerTheSameAtEveryZoom) {
    const double unzoomed = CloseUpCover(false);
    // Two empty pictures would agree as well, so the speaker has to cover more than 3% first. The
    // tolerance is relative: a share of 0.10 allows 0.095 to 0.105.
    EXPECT_GT(unzoomed, 0.03);
    EXPECT_NEAR(CloseUpCover(true), unzoomed, unzoomed * 0.05);
}

TEST(QuestSystemTest, TheSwipeHintShowsUntilTheFirstSwipeAndNeverAgain) {
    QuestGame game(Yard(), Quest("Any", 1));
    const auto isHintShown = [&] {
        // The canvas may be missing altogether, which counts as not shown.
        const Ref<TutorialCanvas>& hint = game.Main().canvases->tutorialCanvas;
        return hint && hint->gameObject->IsActiveInHierarchy();
    };
    // A tap is not a swipe, so the hint has to outlast it.
    game.Tap(Vector2(270, 300));
    game.StepSeconds(3);
    EXPECT_TRUE(isHintShown());

    game.Drag({270, 300}, {330, 300});
    game.StepSeconds(2.1);
    EXPECT_FALSE(isHintShown());
    game.Restart();
    EXPECT_FALSE(isHintShown());
}

} // namespace
} // namespace Borvale
