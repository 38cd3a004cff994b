#pragma once

#include "engine/platform/Device.h"

#include <memory>

namespace Engine {

// The game's window, with an OpenGL ES 3.0 context that is current for as long as it lives. One exists at a time.
class Window : public Device {
public:
    struct Options {
        std::string title = {};
        Vector2Int size{540, 960};
        // Needs no display and shows nothing.
        bool isOffscreen = false;
    };

    // Throws, saying what is missing, when there is no display or no OpenGL ES 3.0.
    explicit Window(const Options& options);
    ~Window() override;

    // The largest picture of a playable shape in the middle of a window of that size.
    static ResizeEvent FitPicture(Vector2Int windowSize);

    // In pixels, bars included.
    Vector2Int Size() const;
    bool IsMinimized() const;
    // True when nothing shows it, whether asked for in the options or by the environment.
    bool IsOffscreen() const;
    // Whether the window was closed, or the process was asked to end.
    bool IsClosed() const;
    // Shows what has been drawn.
    void Swap();
    // Returns once the window is restored or closed.
    void SleepWhileMinimized();

    std::vector<InputEvent> TakeEvents() override;
    void SetTyping(bool isTyping) override;
    void SetClipboardText(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    int ApiLevel() override;
    void Vibrate(std::span<const int> pattern) override;

private:
    struct Native;

    std::unique_ptr<Native> native;
};

} // namespace Engine
