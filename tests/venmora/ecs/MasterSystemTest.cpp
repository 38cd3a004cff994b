/*
 * Checks how MasterSystem drives its systems: the order of the phases, changes to the set of
 * systems during an update, the binding of canvases and the route from a hub event to the device.
 * The witness systems write each call into one shared diary, which TakeNotes empties, so the tests
 * compare the exact sequence of calls since the last look. Systems receive their calls either
 * through the GameMainUpdater component as the app steps, or directly from a test that calls the
 * master's phases itself.
 */
#include "venmora/ecs/system/MasterSystem.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Register.h"
#include "support/Harness.h"
#include "venmora/Register.h"
#include "venmora/ecs/presets/HapticsSystem.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ecs/system/GameMainUpdater.h"
#include "venmora/ecs/system/ISystemUseUI.h"
#include "venmora/ingame/combat/CombatCanvases.h"
#include "venmora/ingame/movement/VirtualPadUI.h"

namespace Venmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

// Writes down its every call.
struct Witness : AGameSystem, IUpdateSystem, IUpdateFixedTimeSystem, IFixedUpdateSystem, ILateUpdateSystem {
    Witness(Diary& diary, std::string name) : diary(diary), name(std::move(name)) {}

    void Note(std::string_view call) const { diary.push_back(fmt::format("{} {}", name, call)); }
    void OnUpdate(float) override {
        Note("update");
        // The callback is moved out before it runs, so the member is already empty during the call
        // and a later update does not repeat it.
        if (duringUpdate) std::exchange(duringUpdate, {})();
    }
    void OnUpdateFixedTime(float seconds) override { Note(fmt::format("fixed time {}", seconds)); }
    void OnFixedUpdate(float) override { Note("step"); }
    void OnLateUpdate(float seconds) override { Note(fmt::format("late {}", seconds)); }
    void OnDestroy() override { Note("destroy"); }

    Diary& diary;
    std::string name;
    std::function<void()> duringUpdate; // once
};

// Needs two rounds before each update and none after it.
struct Bookends : AGameSystem, IPreUpdateSystem, IPostUpdateSystem {
    explicit Bookends(Diary& diary) : diary(diary) {}

    // The count is written and then lowered, so the rounds read "pre 2" and "pre 1", after which
    // the phase reports that it is finished.
    void StartPreUpdate() override { roundsLeft = 2; }
    void OnPreUpdate(float) override { diary.push_back(fmt::format("pre {}", roundsLeft--)); }
    bool IsFinishedPreUpdate() override { return roundsLeft == 0; }
    void StarPostUpdate() override { diary.emplace_back("start post"); }
    void OnPostUpdate(float) override { diary.emplace_back("post"); }
    // Finished from the start, so OnPostUpdate gets no round and the diary shows "start post"
    // without a "post" after it.
    bool IsFinishedPostUpdate() override { return true; }

    Diary& diary;
    int roundsLeft = 0;
};

struct PadUser : AGameSystem, ISystemUseUI<DamageTextUI, VirtualPadUI> {
    // Keeps what canvas2 held at this moment, which lets a test prove that binding came before
    // SetupEvents.
    void SetupEvents() override { padAtSetup = canvas2; }

    Ref<VirtualPadUI> padAtSetup;
};

// Adds nothing to its base; it exists to show that a lookup does not fall back from a derived
// class to its base.
struct FancyPadUI : VirtualPadUI {};

class MasterSystemTest : public testing::Test {
protected:
    std::shared_ptr<Witness> MakeWitness(std::string name) { return std::make_shared<Witness>(diary, std::move(name)); }
    Diary TakeNotes() { return std::exchange(diary, {}); }

    // 0.03125 is 1/32 and exact in binary, so it prints as "late 0.03125" without rounding noise.
    // The canvas test also needs the registered types to find DamageTextUI by name.
    Harness app{{.game = {.registerTypes = RegisterTypes}, .step = 0.03125}};
    GameStat stat;
    Diary diary;
};

TEST_F(MasterSystemTest, TheUpdaterRunsThePhasesInOrderOnScaledTimeWhileItIsEnabled) {
    auto& updater = GameObject::Create("Updater").AddComponent<GameMainUpdater>();
    updater.masterSystem = std::make_shared<MasterSystem>(
        stat, MasterSystem::Systems{MakeWitness("a"), std::make_shared<Bookends>(diary), MakeWitness("b")});
    app.Step();
    // Bookends stands between the two witnesses in the list, yet both its rounds come before
    // either of them updates: a phase finishes for all systems before the next begins.
    EXPECT_THAT(TakeNotes(), ElementsAre("a step", "b step", "pre 2", "pre 1", "a update", "b update", "start post",
                                         "a fixed time 0.02", "b fixed time 0.02", "a late 0.03125", "b late 0.03125"));

    Time::SetScale(0);
    app.Step();
    // At time scale 0 the fixed steps disappear and the late update gets 0 seconds, while the
    // update goes on and the fixed time stays at 0.02.
    EXPECT_THAT(TakeNotes(), ElementsAre("pre 2", "pre 1", "a update", "b update", "start post", "a fixed time 0.02",
                                         "b fixed time 0.02", "a late 0", "b late 0"));

    updater.SetEnabled(false);
    app.Step();
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(MasterSystemTest, AddingAndRemovingChangesTheUpdateAloneEvenFromWithinIt) {
    const auto first = MakeWitness("a");
    MasterSystem master(stat, {first, MakeWitness("b")});
    // The change is made while the master is walking its update list, with the first system still
    // inside its own call.
    first->duringUpdate = [&] {
        master.RemoveSystem(*first);
        master.AddSystem(MakeWitness("c"));
    };
    master.OnUpdate(1);
    // Removing the running system does not make the walk skip b, and c, added during the walk, is
    // reached in the same one. No "a destroy" appears either, so removal does not call OnDestroy.
    EXPECT_THAT(TakeNotes(), ElementsAre("a update", "b update", "c update"));

    master.OnUpdate(1);
    master.OnLateUpdate(1);
    // The late update still holds a and knows nothing of c, as adding and removing touch the
    // update list alone.
    EXPECT_THAT(TakeNotes(), ElementsAre("b update", "c update", "a late 1", "b late 1"));

    master.Destructor();
    master.OnUpdate(1);
    master.OnLateUpdate(1);
    // Only b and c, the systems still in the update list, are destroyed, and the update and late
    // update that follow reach nobody.
    EXPECT_THAT(TakeNotes(), ElementsAre("b destroy", "c destroy"));
}

TEST_F(MasterSystemTest, CanvasesGoByTheirExactClassAndAreBoundBeforeTheSetUp) {
    GameObject& object = GameObject::Create("Canvases");
    auto& canvases = object.AddComponent<Canvases>();
    VirtualPadUI* pad = &object.AddComponent<VirtualPadUI>();
    // Only the pad is filled in. The damage text stays unset, which is why canvas1 is empty below.
    canvases.virtualPadUI = pad;

    const auto user = std::make_shared<PadUser>();
    // Constructing the master is enough to bind the canvases and run SetupEvents; no update is
    // needed.
    const MasterSystem master(stat, &canvases, {user});
    EXPECT_EQ(user->padAtSetup, pad);
    EXPECT_FALSE(user->canvas1);

    EXPECT_EQ(canvases.GetCanvas(TypeOf<VirtualPadUI>()), pad);
    // A known canvas class that is not set gives null without an error, whereas the unknown
    // FancyPadUI below gives null and logs one.
    EXPECT_EQ(canvases.GetCanvas(*TypeRegistry::Find("DamageTextUI")), nullptr);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
    EXPECT_EQ(canvases.GetCanvas(TypeOf<FancyPadUI>()), nullptr);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Type is not AGameCanvas"));
}

TEST_F(MasterSystemTest, TheHapticsSystemServesTheHubFromTheDevice) {
    const MasterSystem master(stat, {std::make_shared<HapticsSystem>()});
    master.gameEvent->onVibrate(HapticsType::Tiny);
    master.gameEvent->onVibrate(HapticsType::Success);
    // Two requests leave a single vibration on the device, made of one pattern of four numbers.
    EXPECT_THAT(app.device.vibrations, ElementsAre(ElementsAre(0, 20, 50, 20)));
}

} // namespace
} // namespace Venmora
