#pragma once

#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "borvale/support/GameTest.h"
#include "engine/physics/Collider.h"

namespace Borvale {

// The game on a small, bare island with one prop in the middle.
class BuildingSite : public GameTest {
public:
    explicit BuildingSite(char prop, Setup setup = {}) : GameTest(OnIsland(prop, std::move(setup))) {}

    // The only one there is.
    static BuildingComponent& Building() { return *Entities().RequireFirst<ConstructionGroup>().data1; }
    static CurrencyTakePointComponent& Point() { return *Entities().RequireFirst<CurrencyTakePointGroup>().data1; }
    static Vector3 Pivot() { return Point().owner->transform->Position(); }
    static Vector3 Pad() { return Point().trigger->transform->Position(); }
    static bool IsPlayable() { return Main().gameStat.playable; }

    // A save in which that building has reached that level.
    static auto AtLevel(const std::string& id, int level) {
        return [=](BorvaleSaveData& record) {
            record.constructDatas.push_back({id, level});
            record.currencyTakePointDatas.push_back({id, level, {}});
        };
    }

    // Steps onto the pad from outside.
    void StandOnPad() {
        ASSERT_TRUE(WalkTo(Pad() + Vector3(0, 0, -3)));
        ASSERT_TRUE(WalkTo(Pad()));
    }

    // Steps until the game hears that a build is over, and then until the player may act.
    [[nodiscard]] bool FinishBuild(double seconds = 15) {
        bool isBuilt = false;
        const Tracked listener;
        Hub().cbConstructEffectCompleted.Subscribe(&listener, [&] { isBuilt = true; });
        return StepUntil([&] { return isBuilt && IsPlayable(); }, seconds);
    }

private:
    static Setup OnIsland(char prop, Setup setup) {
        if (!setup.blocks.empty()) return setup;
        setup.blocks.assign(10, "~........~");
        setup.blocks.front() = setup.blocks.back() = "~~~~~~~~~~";
        setup.props = {"", "", "", "", std::string("    ") + prop, "", "", "", "      P"};
        return setup;
    }
};

} // namespace Borvale
