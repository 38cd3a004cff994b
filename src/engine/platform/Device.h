#pragma once

#include "engine/platform/InputEvent.h"

#include <span>
#include <vector>

namespace Engine {

// What the player holds: where input comes from, and whose clipboard, vibrator and browser the game may use.
class Device {
public:
    virtual ~Device() = default;

    // Everything that has happened since the last call, oldest first.
    virtual std::vector<InputEvent> TakeEvents() = 0;
    // Turns text input on or off, and with it the on-screen keyboard where there is one.
    virtual void SetTyping(bool isTyping) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;

    // The Android API level; 0 on any other system.
    virtual int ApiLevel() = 0;
    // Milliseconds off and on in turn, played once. It replaces what is playing.
    virtual void Vibrate(std::span<const int> pattern) = 0;
};

} // namespace Engine
