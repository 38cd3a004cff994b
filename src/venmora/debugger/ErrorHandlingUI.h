#pragma once

#include "engine/base/Log.h"
#include "venmora/debugger/AGameDebugger.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Venmora::Debugger {

// One slot of the error list.
class ErrorTopicButton : public Component {
public:
    Ref<Button> button;
    Ref<Text> text;

    REFLECT(ErrorTopicButton, Component, button, text)
};

class StackTraceConfirmWindow : public Component {
public:
    Ref<Button> closeButton;
    Ref<Text> text;

    REFLECT(StackTraceConfirmWindow, Component, closeButton, text)
};

// Lists the errors and exceptions that have been logged, and shows the stack trace of the one that is tapped.
class ErrorHandlingUI : public AGameDebugger {
public:
    void Initialize(CoreSettingsInstance& settingsInstance) override;

    Ref<StackTraceConfirmWindow> stackTraceConfirmWindow;
    std::vector<Ref<ErrorTopicButton>> errorTopicButtons;

    REFLECT(ErrorHandlingUI, AGameDebugger, stackTraceConfirmWindow, errorTopicButtons)

private:
    struct ErrorTopic {
        std::string logString;
        StackTrace stackTrace;
    };

    void AddLog(const LogEntry& entry);
    void ShowStackTrace(size_t slot) const;

    std::vector<ErrorTopic> errorTopics; // those of the filled slots
};

} // namespace Venmora::Debugger
