#pragma once

#include "engine/base/Time.h"
#include "engine/base/Tracked.h"
#include "engine/reflect/Reflect.h"
#include "venmora/core/CoreSettingsInstance.h"

#include <string>

namespace Venmora::Debugger {

// An entry of the debug menu. Registering one of the kinds below is all it takes to get a widget.
class IDebugCommand : public Tracked {
public:
    // It is shown only under a presenter of exactly that class; null for every scene.
    virtual TypeId targetPresenterType() const = 0;
    virtual std::string commandName() const = 0;

    REFLECT(IDebugCommand, ())
};

// A button.
class IDebugCommand_Action : public IDebugCommand {
public:
    virtual void Invoke(AScenePresenter* presenter, SaveData& saveData) = 0;

    REFLECT(IDebugCommand_Action, IDebugCommand)
};

// A switch.
class IDebugCommand_Toggle : public IDebugCommand {
public:
    virtual void Invoke(AScenePresenter* presenter, SaveData& saveData) = 0;

    bool check = false; // set just before Invoke

    REFLECT(IDebugCommand_Toggle, IDebugCommand)
};

// A field for a whole number, invoked at every edit.
class IDebugCommand_ValueInt : public IDebugCommand {
public:
    virtual void Invoke(AScenePresenter* presenter, SaveData& saveData, int value) = 0;

    REFLECT(IDebugCommand_ValueInt, IDebugCommand)
};

// The menu has no widget for this kind.
class IDebugCommand_ValueFloat : public IDebugCommand {
public:
    virtual void Invoke(AScenePresenter* presenter, SaveData& saveData, float value) = 0;

    REFLECT(IDebugCommand_ValueFloat, IDebugCommand)
};

class ToggleGameStop : public IDebugCommand_Toggle {
public:
    TypeId targetPresenterType() const override { return nullptr; }
    std::string commandName() const override { return "Stop\nGame"; }
    void Invoke(AScenePresenter*, SaveData&) override { Time::SetScale(check ? 0 : 1); }
};

} // namespace Venmora::Debugger
