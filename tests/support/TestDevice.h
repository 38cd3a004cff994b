#pragma once

#include "engine/platform/Device.h"

#include <map>
#include <utility>

namespace Engine {

// A device that a test works by hand, and that remembers what the game asked of it. Whatever is done to it is seen in
// the next frame.
class TestDevice : public Device {
public:
    void Down(Vector2 point, int finger = 0) { Report(TouchPhase::Began, point, finger); }
    void Move(Vector2 point, int finger = 0) { Report(TouchPhase::Moved, point, finger); }
    void Up(int finger = 0) { Report(TouchPhase::Ended, points.at(finger), finger); }
    void Cancel(int finger = 0) { Report(TouchPhase::Canceled, points.at(finger), finger); }
    void Type(Keystroke keystroke) { events.emplace_back(std::move(keystroke)); }
    void Focus(bool hasFocus) { events.emplace_back(FocusEvent{hasFocus}); }
    void Resize(Vector2Int size) { events.emplace_back(ResizeEvent{size}); }

    std::vector<InputEvent> TakeEvents() override { return std::exchange(events, {}); }
    void SetTyping(bool typing) override { isTyping = typing; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    int ApiLevel() override { return apiLevel; }
    void Vibrate(std::span<const int> pattern) override { vibrations.emplace_back(pattern.begin(), pattern.end()); }

    // Makes finger 0 the left mouse button.
    bool usesMouse = false;
    int apiLevel = 0;

    bool isTyping = false;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    // A single vibration of 40 ms is {0, 40}.
    std::vector<std::vector<int>> vibrations;

private:
    void Report(TouchPhase phase, Vector2 point, int finger) {
        points[finger] = point;
        events.emplace_back(PointerEvent{usesMouse && finger == 0, finger, phase, point});
    }

    std::vector<InputEvent> events;
    std::map<int, Vector2> points;
};

} // namespace Engine
