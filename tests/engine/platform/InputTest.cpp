/*
 * Feeds raw events to a test device, steps the harness frame by frame and checks what Input makes
 * of them. Next condenses the pointers of one frame into a line of text, so that a sequence of
 * frames reads as a list of strings. Events queued between two steps may be spread over several
 * frames, which is why some tests step on without sending more.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "support/Harness.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FocusListener : Component {
    void OnFocusChanged(bool hasFocus) override { heard.push_back(hasFocus); }

    std::vector<bool> heard;
};

class InputTest : public testing::Test {
protected:
    // Steps a frame and describes its pointers: "0 began 10,20; 1 moved 5,5".
    std::string Next() {
        // Indexed by the numeric value of the phase, so the order must match TouchPhase; at()
        // throws for a value past the end.
        constexpr std::array Phases{"began", "moved", "stayed", "ended", "canceled"};
        harness.Step();
        std::string text;
        for (const Touch& touch : Input::Pointers())
            text += fmt::format("{}{} {} {},{}", text.empty() ? "" : "; ", touch.fingerId,
                                Phases.at(static_cast<size_t>(touch.phase)), touch.position.x, touch.position.y);
        return text;
    }

    Harness harness{{.game = {.registerTypes = [](TypeRegistry& types) { types.Add<FocusListener>(); }}}};
    TestDevice& device = harness.device;
};

TEST_F(InputTest, FingersKeepTheirIdsAndANewOneTakesTheLowestFree) {
    device.Down({10, 20}, 70);
    device.Down({1, 1}, 30);
    // Ids go by arrival and not by the device's numbers: 70 came first and becomes 0, 30 becomes
    // 1.
    EXPECT_EQ(Next(), "0 began 10,20; 1 began 1,1");

    device.Move({2, 2}, 30);
    device.Move({5, 3}, 30);
    EXPECT_EQ(Next(), "0 stayed 10,20; 1 moved 5,3");
    // Both moves fall into one frame and are merged: from 1,1 to 5,3 is 4,2.
    EXPECT_EQ(Input::Touches()[1].delta, Vector2(4, 2));

    device.Up(70);
    EXPECT_EQ(Next(), "0 ended 10,20; 1 stayed 5,3");
    EXPECT_EQ(Input::Touches()[1].delta, Vector2(0));

    device.Down({8, 8}, 90);
    device.Cancel(30);
    // Id 0 became free once its finger had been shown as ended. A cancel brings no position, so
    // the last one, 5,3, stays.
    EXPECT_EQ(Next(), "0 began 8,8; 1 canceled 5,3");
}

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeen) {
    device.Down({1, 1});
    device.Move({2, 2});
    device.Up();
    device.Down({7, 7});
    device.Up();
    // A frame shows one phase per finger, so five events need four frames. The move to 2,2 is
    // folded into the release, and the second press waits until the first has been seen to end.
    for (const char* expected : {"0 began 1,1", "0 ended 2,2", "0 began 7,7", "0 ended 7,7", ""})
        EXPECT_EQ(Next(), expected);
}

TEST_F(InputTest, APressWhoseReleaseWentMissingIsCanceledByTheNext) {
    device.Down({1, 1});
    device.Down({2, 2});
    // The stale press is canceled where it was, at 1,1, and the new one begins a frame later.
    for (const char* expected : {"0 began 1,1", "0 canceled 1,1", "0 began 2,2"}) EXPECT_EQ(Next(), expected);
}

TEST_F(InputTest, TheModeFollowsThePointerInUseButNotDuringAPress) {
    device.usesMouse = true;
    device.Move({3, 3});
    // A mouse that moves with no button down is no pointer.
    EXPECT_EQ(Next(), "");

    device.Down({4, 4});
    device.Down({9, 9}, 1);
    // The mouse has the id -1 and takes no finger's number. As its button is held when the finger
    // lands, the mode stays with the mouse.
    EXPECT_EQ(Next(), "-1 began 4,4; 0 began 9,9");
    EXPECT_TRUE(Input::IsMouseMode());
    EXPECT_EQ(Input::Mouse()->position, Vector2(4, 4));
    EXPECT_EQ(Input::Touches().size(), 1);

    device.Up();
    device.Up(1);
    // Lets both releases through, so that the tap comes while nothing is pressed and may switch
    // the mode.
    harness.Step();
    harness.Tap({5, 5}, 1);
    EXPECT_FALSE(Input::IsMouseMode());
    EXPECT_EQ(Input::Mouse(), nullptr);
}

TEST_F(InputTest, LosingFocusCancelsTouchesAndTellsComponentsOnce) {
    const auto& listener = GameObject::Create("Listener").AddComponent<FocusListener>();
    device.Down({1, 1});
    device.Focus(false);
    device.Focus(false);
    device.Move({2, 2});
    // The press is still shown for a frame although focus went in that same frame. The move to 2,2
    // came after the loss and is dropped, so the cancel reports 1,1.
    EXPECT_EQ(Next(), "0 began 1,1");
    EXPECT_EQ(Next(), "0 canceled 1,1");

    device.Focus(true);
    device.Up();
    // The finger was canceled already, so its late release reports nothing.
    EXPECT_EQ(Next(), "");
    EXPECT_THAT(listener.heard, ElementsAre(false, true));
}

TEST_F(InputTest, KeystrokesLastOneFrameAndNeedTypingOn) {
    device.Type("lost");
    harness.Step();
    EXPECT_THAT(Input::Keystrokes(), IsEmpty());

    Input::SetTyping(true);
    EXPECT_TRUE(device.isTyping);
    device.Type("雪");
    device.Type(EditKey::Backspace);
    harness.Step();
    EXPECT_TRUE(std::ranges::equal(Input::Keystrokes(), std::vector<Keystroke>{"雪", EditKey::Backspace}));
    harness.Step();
    EXPECT_THAT(Input::Keystrokes(), IsEmpty());
}

TEST_F(InputTest, ResizingReachesTheScreenWhichIsNeverEmpty) {
    device.Resize({300, 0});
    harness.Step();
    // A height of 0 is raised to 1.
    EXPECT_EQ(Screen::Size(), Vector2Int(300, 1));
}

} // namespace
} // namespace Engine
