/*
 * Each widget hands its own control's event and the caller's callback to the shared Bind, which
 * labels the widget with the command's name and connects the two. The widgets differ only in the
 * control and in what its event passes on.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "venmora/debugger/IDebugCommand.h"

namespace Venmora::Debugger {

// Base of the debug menu's widgets.
class ADebugMenuUtils : public Component {
public:
    Ref<Text> text;

    REFLECT(ADebugMenuUtils, Component, text)

protected:
    // Args is deduced from the event and the callback together, so both must agree, and the
    // callback must already be a std::function: a bare lambda would not compile here.
    template <class... Args>
    void Bind(const IDebugCommand& debugCommand, Event<Args...>& event, std::function<void(Args...)> callback) const {
        text->SetText(debugCommand.commandName());
        event.Subscribe(&debugCommand, std::move(callback));
    }
};

class DebugMenuButton : public ADebugMenuUtils {
public:
    void Initialize(const IDebugCommand& debugCommand, std::function<void()> callback) const {
        Bind(debugCommand, button->onClick, std::move(callback));
    }

    Ref<Button> button;

    REFLECT(DebugMenuButton, ADebugMenuUtils, button)
};

class DebugMenuToggle : public ADebugMenuUtils {
public:
    void Initialize(const IDebugCommand& debugCommand, std::function<void(bool)> callback) const {
        Bind(debugCommand, toggle->onValueChanged, std::move(callback));
    }

    Ref<Toggle> toggle;

    REFLECT(DebugMenuToggle, ADebugMenuUtils, toggle)
};

// Passes on the raw text at each change, so the callback must cope with empty and half-typed
// numbers.
class DebugMenuIntegerField : public ADebugMenuUtils {
public:
    void Initialize(const IDebugCommand& debugCommand, std::function<void(const std::string&)> callback) const {
        Bind(debugCommand, inputField->onValueChanged, std::move(callback));
    }

    Ref<InputField> inputField;

    REFLECT(DebugMenuIntegerField, ADebugMenuUtils, inputField)
};

} // namespace Venmora::Debugger
