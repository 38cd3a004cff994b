/*
 * Opens and closes the common windows in a running app and checks their lifetime, the grey-out
 * behind them, their guard against early presses and the copy button. Each test starts its own
 * ShellHarness, gets its windows from CommonWindowUtility and lets simulated time pass between a
 * request and its check. A window counts as shown while it is running, and the grey-out is
 * expected to come and go with it. SlowWindow takes a second to hide, which makes the time between
 * a close request and its end visible.
 */
#include "engine/base/Waits.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ShellHarness.h"
#include "venmora/core/PresenterController.h"
#include "venmora/window/CommonWindowCanvas.h"
#include "venmora/window/CommonWindowUtility.h"
#include "venmora/window/CommonWindows.h"

namespace Venmora {
namespace {

struct SlowWindow : AWindowOf<Header_Empty, Content_Empty, Footer_Empty>, IWindowHidingAnimatable {
    Routine HideIE() override { return WaitSeconds(1); }
};

bool IsGreyedOut() {
    return Scenes::FindComponent<CommonWindowCanvas>()->grayoutImage->IsRunning();
}

TEST(CommonWindows, AreMadeOnceAndOutliveScenes) {
    ShellHarness app;
    auto& windows = app.Utility<CommonWindowUtility>();
    // Nothing has been opened yet, so this close must pass without effect.
    windows.CloseWindow<CommonMessageWindow>();
    // The default settings do not list SlowWindow, so there is none to open, and the failed
    // request must not leave the screen greyed out.
    EXPECT_EQ(windows.OpenWindow<SlowWindow>(), nullptr);
    EXPECT_FALSE(IsGreyedOut());

    const Ref<CommonMessageWindow> window = windows.OpenWindow<CommonMessageWindow>();
    EXPECT_TRUE(window->IsRunning() && IsGreyedOut());
    windows.CloseWindow<CommonMessageWindow>();
    EXPECT_FALSE(window->IsRunning() || IsGreyedOut());

    app.Entry().presenterController->ChangeScene({"Empty"});
    app.Step(3);
    // The same object as before the scene change, not a new one made on demand.
    EXPECT_EQ(window, windows.OpenWindow<CommonMessageWindow>());
    EXPECT_TRUE(window->IsRunning());
}

TEST(CommonWindows, OneThatAnimatesStaysWithTheGreyOutUntilItIsDone) {
    // The entry "Slow" leads to Slow.json below, whose component is the SlowWindow registered for
    // this app.
    const std::string settings = ShellHarness::Settings(R"("utilityPresenters": {"CommonWindowUtility": {
        "commonWindowSettings": {"commonWindowCanvasPrefab": "templates/windows/CommonWindowCanvas",
                                 "implementedWindows": ["Slow"]}}})");
    ShellHarness app(
        {.game = {.registerTypes = [](TypeRegistry& types) { types.Add<SlowWindow>(); }},
         .files = {{"CoreSettings.json", settings}, {"Slow.json", R"({"components": {"SlowWindow": {}}})"}}});
    auto& windows = app.Utility<CommonWindowUtility>();
    const Ref<SlowWindow> window = windows.OpenWindow<SlowWindow>();

    windows.CloseWindow<SlowWindow>();
    // Hiding takes 1 second, so 0.9 falls just before its end and the total of 1.1 just after.
    app.StepSeconds(0.9);
    EXPECT_TRUE(window->IsRunning() && IsGreyedOut());
    app.StepSeconds(0.2);
    EXPECT_FALSE(window->IsRunning() || IsGreyedOut());
    // Closing a window that is already hidden must not disturb the next opening.
    windows.CloseWindow<SlowWindow>();

    // Opened again in the middle of its hiding, it stays.
    windows.OpenWindow<SlowWindow>();
    windows.CloseWindow<SlowWindow>();
    windows.OpenWindow<SlowWindow>();
    // Longer than the hiding would have taken, so a hide left running from the close would have
    // removed the window by now.
    app.StepSeconds(1.1);
    EXPECT_TRUE(window->IsRunning() && IsGreyedOut());
}

TEST(CommonWindows, TakePressesOnlyOnceTheyHaveAppeared) {
    struct Case {
        // Seconds after the window opens. Below 0 before it, where the button is not yet: a press that began elsewhere
        // is none of the button's, guard or not.
        double pressAt;
        bool clicks;
    };
    for (const Case& test : {Case{-0.1, false}, Case{0.05, false}, Case{0.15, false}, Case{0.3, true}}) {
        SCOPED_TRACE(test.pressAt);
        ShellHarness app;
        auto& windows = app.Utility<CommonWindowUtility>();
        Button& button = *windows.OpenWindow<CommonMessageWindow>()->footerRoot.button;
        // Lets the window reach its full size before the button's place is read.
        app.StepSeconds(1);
        const Vector2 point = RectTransform::Of(*button.gameObject).ScreenRect().Center();
        windows.CloseWindow<CommonMessageWindow>();
        int clicks = 0;
        button.onClick.Subscribe([&] { ++clicks; });

        if (test.pressAt < 0) app.device.Down(point);
        // Of this wait and the one after the opening, one is always 0: a pressAt of -0.1 waits 0.1
        // here, one of 0.3 waits 0.3 there.
        app.StepSeconds(std::max(-test.pressAt, 0.0));
        windows.OpenWindow<CommonMessageWindow>();
        app.StepSeconds(std::max(test.pressAt, 0.0));
        // Where the button is as it grows, so that only the window's own guard keeps the press off it.
        if (test.pressAt >= 0) app.device.Down(RectTransform::Of(*button.gameObject).ScreenRect().Center());
        // The release comes at least half a second after the opening in each case, later than the
        // 0.3 that is accepted, so only the moment of the press decides.
        app.StepSeconds(0.5);
        app.device.Up();
        app.Step();
        EXPECT_EQ(clicks, test.clicks ? 1 : 0);
    }
}

TEST(CommonWindows, DimWhatIsBehindThemEnoughThatItReadsAsBackground) {
    // Black covers the right half of a white sheet, so one frame shows the same dimming over both
    // extremes.
    ShellHarness app({.graphics = true, .files = {{"Sheet.json", R"({"include": "templates/ui/Canvas", "children": {
        "White": {"components": {"RectTransform": "Stretch", "Picture": {}}},
        "Black": {"components": {"RectTransform": {"position": [270, 0], "size": [540, 1920]},
                                 "Picture": {"color": "black"}}}}})"}}});
    Instantiate(Assets::LoadTemplate("Sheet"));
    app.Utility<CommonWindowUtility>().OpenWindow<CommonMessageWindow>();
    // Lets the grey-out finish appearing before the frame is taken.
    app.StepSeconds(1);
    // At the foot of the screen, far from the window: what shows of the sheet is the difference of the two halves.
    const Image frame = app.CaptureFrame();
    const Color overWhite = frame.At({60, 20});
    const Color overBlack = frame.At({480, 20});
    // With a cover of opacity a, white turns into (1 - a) plus the cover's share and black into
    // that share alone, so the difference is 1 - a whatever the cover's colour. A limit of 0.2
    // asks for an opacity above 0.8.
    for (const float shown : {overWhite.r - overBlack.r, overWhite.g - overBlack.g, overWhite.b - overBlack.b})
        EXPECT_LT(shown, 0.2f);
}

TEST(CommonWindows, TheErrorWindowCopiesItsText) {
    ShellHarness app;
    const Content_ErrorMessage& content =
        app.Utility<CommonWindowUtility>().OpenWindow<ErrorOccuringWindow>()->contentRoot;
    content.contentText->SetText("disk full");
    // Gives the window time to appear, since a tap that comes too early is not taken.
    app.StepSeconds(0.5);
    // Checked before the tap, so that the notice seen afterwards can only come from the copying.
    EXPECT_FALSE(content.copySuccessText->IsRunning());

    app.Tap(*content.clipBoardCopyButton->gameObject);
    EXPECT_EQ(app.device.clipboard, "disk full");
    EXPECT_TRUE(content.copySuccessText->IsRunning());
}

} // namespace
} // namespace Venmora
