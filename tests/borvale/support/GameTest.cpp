/*
 * Turns a Setup into a running, playable game and drives the player through it by touch. The
 * constructor swaps the stage and quest files before the harness starts, edits the save in the gap
 * between its reading and the scene's set-up, and then steps until loading ends. The static
 * getters look their object up again on every call, so they find the current one after a Restart.
 * Steer, Release, WalkTo and PushTowards share isSteering, which tells whether the finger is down.
 */
#include "borvale/support/GameTest.h"

#include "borvale/data/World.h"
#include "borvale/flow/BorvaleGame.h"
#include "borvale/support/Stick.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/core/CoreSettings.h"
#include "venmora/core/LoadingCanvas.h"
#include "venmora/core/save/SaveData.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/follow/LeaderComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/outgame/item/ItemSaveData.h"

#include <fmt/format.h>

namespace Borvale {
namespace {

constexpr const char* StageFile = "data/stage/Stage.json";

// The shipped stage file with other maps. No legend uses a square bracket.
std::string StageWith(const GameTest::Setup& setup) {
    std::string text = ReadFile(ProgramFolder() / "assets" / StageFile);
    size_t start = 0;
    for (const auto* map : {&setup.blocks, &setup.props}) {
        // The position stays just behind the bracket of the first map, so the second pass finds
        // the next "map" after it: blocks go into the first and props into the second. Two rows ..
        // and ~~ are written as "..", "~~", and an empty list becomes one empty row.
        start = text.find('[', text.find("\"map\"", start)) + 1;
        text.replace(start, text.find(']', start) - start, fmt::format("\"{}\"", fmt::join(*map, "\", \"")));
    }
    return text;
}

Harness::Options OptionsFor(const GameTest::Setup& setup) {
    Harness::Options options = setup.harness;
    if (!options.game.registerTypes) options.game = MakeGame();
    options.game.firstScene = "MainGame";
    // Without blocks the shipped stage stays whole, and props given alone have no effect.
    if (!setup.blocks.empty()) options.files[StageFile] = StageWith(setup);
    if (!setup.hasQuests) options.files["data/quests/Quests.json"] = R"({"$type": "MissionImplementations"})";
    return options;
}

} // namespace

SaveData& GameTest::Save() {
    return *Assets::Load<CoreSettings>("CoreSettings")->saveData();
}

GameTest::GameTest(const Setup& setup) : Harness(OptionsFor(setup)) {
    // The loading canvas appears after the save has been read, and before the scene is set up.
    if (!StepUntil([] { return Scenes::FindComponent<LoadingCanvas>() != nullptr; })) Fail("The game did not start");

    ItemSaveData& held = *Save().GetSaveData<ItemSaveData>();
    for (const auto& [id, amount] : setup.currencies) held.currencies.SetElement(id, amount);
    // Adding to what is held makes an id that is listed twice count twice.
    for (const std::string& id : setup.items) held.inventoryItems.SetElement(id, held.inventoryItems[id] + 1);
    BorvaleSaveData& record = Record();
    record.isGameStartEffectPlayed = !setup.playsStartSequence;
    record.commonTutorialSaveData->hasCompletedTutorial_Move = !setup.hasQuests;
    for (int i = 0; i < setup.minions; ++i)
        record.sealedInBlockTargetDatas.push_back({fmt::format("MinionInIce{}", 100 + i), true});
    // Runs last, so a test can overrule anything set above.
    if (setup.prepare) setup.prepare(record);

    if (setup.waitsUntilLoaded) WaitUntilLoaded();
}

void GameTest::WaitUntilLoaded() {
    // The next Steer then touches down anew instead of merely moving a finger held before a
    // restart.
    isSteering = false;
    const auto isLoaded = [] {
        const GameMain* main = Scenes::FindComponent<GameMain>();
        return main && main->isFinishedLoading && !Scenes::FindComponent<LoadingCanvas>();
    };
    if (!StepUntil(isLoaded, 30)) Fail("The game scene did not finish loading");
}

void GameTest::Restart() {
    Harness::Restart();
    WaitUntilLoaded();
}

GameMain& GameTest::Main() {
    return *Ref(Scenes::FindComponent<GameMain>());
}

GameEvent& GameTest::Hub() {
    return *Main().masterSystem->gameEvent;
}

EntityManager& GameTest::Entities() {
    return Main().masterSystem->entityManager;
}

Entity& GameTest::Player() {
    return *Entities().RequireFirst<PlayerGroup>().entity;
}

BorvaleSaveData& GameTest::Record() {
    return *Save().GetSaveData<BorvaleSaveData>();
}

Vector3 GameTest::Cell(int line, int cell) {
    return CellToWorld(line, cell, Main().gameStat.mapInfo.mapSize.x);
}

int GameTest::Amount(const std::string& id) {
    const ItemSaveData& held = *Save().GetSaveData<ItemSaveData>();
    return held.currencies[id] + held.inventoryItems[id];
}

int GameTest::FollowerCount() {
    return Player().Get<LeaderComponent>().followers.Count();
}

void GameTest::Steer(const Vector3& direction) {
    // Above the sheets and below the quest panel, so that no panel takes the touch.
    const Vector2 origin = Vector2(Screen::Size()) * Vector2(0.5f, 0.55f);
    // The touch gets a step of its own before it moves; while it is held, later calls only move
    // it.
    if (!std::exchange(isSteering, true)) {
        device.Down(origin);
        Step();
    }
    // Measured from the first touch, so repeated calls do not add up.
    device.Move(origin + StickDragFor(direction));
}

void GameTest::Release() {
    if (std::exchange(isSteering, false)) device.Up();
    Step();
}

bool GameTest::WalkTo(const Vector3& point, double seconds) {
    constexpr float CloseEnough = 0.3f;
    const Transform& player = *Player().transform;
    // The condition also steers: each check short of the point aims again from where the player
    // stands now, so a sideways slip is corrected.
    const bool hasArrived = StepUntil(
        [&] {
            const Vector3 way = X0Z(point - player.Position());
            if (glm::length(way) < CloseEnough) return true;
            Steer(way);
            return false;
        },
        seconds);
    Release();
    return hasArrived;
}

void GameTest::PushTowards(const Vector3& point, double seconds) {
    // The direction is taken once and not corrected on the way, unlike in WalkTo.
    Steer(X0Z(point - Player().transform->Position()));
    StepSeconds(seconds);
    Release();
}

} // namespace Borvale
