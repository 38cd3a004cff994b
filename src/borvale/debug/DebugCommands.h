/*
 * Declares the debug commands and the play time display. GameCommand does the shared part: its
 * Invoke turns the presenter into a GameMain and passes that to the subclass's Run, so a subclass
 * supplies little more than a label and an action. ChangeTimeScale stands outside this, since it
 * needs no presenter.
 */
#pragma once

#include "borvale/flow/GameMain.h"
#include "venmora/debugger/AGameStatusViewer.h"
#include "venmora/debugger/IDebugCommand.h"

namespace Borvale {

// A button or switch of the game scene. It does nothing in the moment between two scenes.
template <class Kind>
class GameCommand : public Kind {
public:
    TypeId targetPresenterType() const final { return IdOf<GameMain>(); }
    // dynamic_cast yields null for a null presenter as well as for one of another type, so Run can
    // rely on having a game.
    void Invoke(AScenePresenter* presenter, SaveData&) final {
        if (auto* game = dynamic_cast<GameMain*>(presenter)) Run(*game);
    }
    virtual void Run(GameMain& game) = 0;
};

// Makes the explosives that are placed from now on quick and huge, or slow and large.
class DebugPoweredTNT : public GameCommand<IDebugCommand_Toggle> {
public:
    std::string commandName() const override { return "TNT\nDebugPower"; }
    void Run(GameMain& game) override;

    // Run's handler reads these four as each entity spawns, so a changed value reaches the next
    // explosive without another press.
    float delayToExplode = 3;
    float changed_delayToExplode = 0.1f;
    float radius = 15;
    float changed_radius = 30;
};

class ForceClearQuest : public GameCommand<IDebugCommand_Action> {
public:
    std::string commandName() const override { return "Quest\nForceClear"; }
    void Run(GameMain& game) override;
};

namespace Debugging {

class AddAllCurrency : public GameCommand<IDebugCommand_Action> {
public:
    // The label repeats Amount from AddAllCurrency::Run and has to change along with it.
    std::string commandName() const override { return "Add 1000\nAllCurrency"; }
    void Run(GameMain& game) override;
};

class AddTNT : public GameCommand<IDebugCommand_Action> {
public:
    std::string commandName() const override { return "TNT +1"; }
    void Run(GameMain& game) override;
};

class ChangeTimeScale : public IDebugCommand_ValueInt {
public:
    TypeId targetPresenterType() const override { return nullptr; }
    std::string commandName() const override { return "TimeScale"; }
    // Takes whole factors only: 2 doubles the speed, 0 stops scaled time, and a half cannot be
    // given.
    void Invoke(AScenePresenter*, SaveData&, int value) override { Time::SetScale(static_cast<float>(value)); }
};

// The next block that breaks leaves a random item.
class ImmediatelySpawnRandomItem : public GameCommand<IDebugCommand_Action> {
public:
    std::string commandName() const override { return "ItemSpawn\nImmediately"; }
    void Run(GameMain& game) override;
};

class ToggleInventoryView : public GameCommand<IDebugCommand_Toggle> {
public:
    std::string commandName() const override { return "InventoryView"; }
    void Run(GameMain& game) override;
};

} // namespace Debugging

class DebugStatus_PlayTime : public AGameStatusViewerOf<GameMain, int> {
public:
    std::string viewName() const override { return "PlayTime"; }
    Observable GetObservable(Text& viewText, GameMain& scenePresenter) override;
};

} // namespace Borvale
