#pragma once

#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/flow/GameMain.h"
#include "support/Harness.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/system/EntityManager.h"

namespace Borvale {

// The harness with the shipped game loaded and playable:
//
//     GameTest game({.blocks = {"~~~~~", "~..T~", "~~~~~"}, .props = {"", " P"}, .items = {"axe"}});
//     game.PushTowards(game.Cell(1, 3), 1);
class GameTest : public Harness {
public:
    struct Setup {
        // The stage, in the characters of the shipped one, which serves when these are left empty.
        std::vector<std::string> blocks = {};
        std::vector<std::string> props = {};
        // What the player starts with, by id.
        std::map<std::string, int> currencies = {};
        std::vector<std::string> items = {};
        int minions = 0;
        // Changes the fresh record before the scene reads it.
        std::function<void(BorvaleSaveData&)> prepare = {};
        // Both would take the controls away from most tests.
        bool playsStartSequence = false;
        bool hasQuests = false;
        // False leaves it to the test to step through the loading.
        bool waitsUntilLoaded = true;
        Options harness = {};
    };

    GameTest() : GameTest(Setup{}) {}
    explicit GameTest(const Setup& setup);

    // Steps until the game scene has finished loading; throws when it never does.
    void WaitUntilLoaded();
    // A clean quit, and a start that loads the save.
    void Restart();

    // These throw while there is no game scene.
    static GameMain& Main();
    static GameEvent& Hub();
    static EntityManager& Entities();
    static Entity& Player();
    static SaveData& Save();
    static BorvaleSaveData& Record();
    static Vector3 Cell(int line, int cell);

    // How much of that currency or item the player holds.
    static int Amount(const std::string& id);
    static int FollowerCount();

    // Holds the stick, touching down first if need be, so that the player walks that way.
    void Steer(const Vector3& direction);
    // Lifts the finger and steps once.
    void Release();
    // Walks straight to the point and stops. False when the player has not arrived in that time.
    [[nodiscard]] bool WalkTo(const Vector3& point, double seconds = 10);
    // Walks towards the point for that long, as into a block, and stops.
    void PushTowards(const Vector3& point, double seconds);

private:
    bool isSteering = false;
};

} // namespace Borvale
