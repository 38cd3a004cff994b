/*
 * Tests how a window places the game's picture and turns SDL's events into the engine's own. The
 * window is created offscreen, and events are pushed into SDL's queue, where TakeEvents finds
 * them. Positions come out in pixels of the picture, counted from its lower left corner, so the
 * bars have to be subtracted and y turned over.
 */
#include "engine/platform/Window.h"

#include "support/Harness.h"

#include <SDL2/SDL.h>

namespace Engine {
namespace {

TEST(WindowTest, OnlyAWindowOfUnplayableShapeGetsBars) {
    struct Case {
        Vector2Int window, size, origin;
    };
    // The shapes 9:16 and 3:4 are filled. 1920x1080 is too wide: 1080 * 3 / 4 = 810, with (1920 -
    // 810) / 2 = 555 on each side. 300x1000 is too tall: 300 * 7 / 3 = 700, with 150 below and
    // above.
    for (const Case& each : {Case{{540, 960}, {540, 960}, {0, 0}}, Case{{600, 800}, {600, 800}, {0, 0}},
                             Case{{1920, 1080}, {810, 1080}, {555, 0}}, Case{{300, 1000}, {300, 700}, {0, 150}}}) {
        EXPECT_EQ(Window::FitPicture(each.window).size, each.size);
        EXPECT_EQ(Window::FitPicture(each.window).origin, each.origin);
    }
}

TEST(WindowTest, ReportsPointsOfThePictureAndItsClosing) {
    Window window({.size = {1000, 800}, .isOffscreen = true});
    EXPECT_EQ(std::get<ResizeEvent>(window.TakeEvents().at(0)).size, Vector2Int(600, 800));

    SDL_Event sent[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 250, .y = 100}},
        {.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5f, .y = 0.75f}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
        {.type = SDL_QUIT},
    };
    for (SDL_Event& event : sent) SDL_PushEvent(&event);
    // The quit event is only queued so far; TakeEvents is what acts on it.
    EXPECT_FALSE(window.IsClosed());

    const std::vector<InputEvent> events = window.TakeEvents();
    // Six were sent: the right button is ignored, and the quit shows in IsClosed instead.
    ASSERT_EQ(events.size(), 4);
    EXPECT_TRUE(std::get<PointerEvent>(events[0]).isMouse);
    // The bars are (1000 - 600) / 2 = 200 wide, so x is 250 - 200 = 50, and y is 800 - 100 = 700.
    EXPECT_THAT(std::get<PointerEvent>(events[0]).position, IsNear(Vector2(50, 700)));
    EXPECT_EQ(std::get<PointerEvent>(events[1]).phase, TouchPhase::Ended);
    // SDL gives fingers as fractions of the window: 0.5 * 1000 - 200 = 300 and 800 - 0.75 * 800 =
    // 200.
    EXPECT_THAT(std::get<PointerEvent>(events[1]).position, IsNear(Vector2(300, 200)));
    EXPECT_EQ(std::get<Keystroke>(events[2]), Keystroke(EditKey::Backspace));
    EXPECT_FALSE(std::get<FocusEvent>(events[3]).hasFocus);
    EXPECT_TRUE(window.IsClosed());
}

TEST(WindowTest, FillsTheClipboardAndNeedsNoVibrator) {
    Window window({.isOffscreen = true});
    window.Vibrate(std::array{0, 20, 50, 20});
    window.TakeEvents();

    window.SetClipboardText("雪 and ice");
    // SDL hands over a copy that the caller has to free with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(text.get(), "雪 and ice");
}

} // namespace
} // namespace Engine
