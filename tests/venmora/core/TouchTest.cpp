/*
 * Plays scripted input on a simulated device and checks which gestures the touch model raises, and
 * in what order. The constructor subscribes a recorder to the model's events, and each recorder
 * appends one word to a shared list. Press, Slide and Lift change the device and then step, so the
 * input is processed before the next call alters it. Take empties the list as it reads it, so an
 * expectation covers only what came since the previous one.
 */
#include "support/ShellHarness.h"
#include "venmora/core/touch/TouchUtility.h"

namespace Venmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 OnButton{270, 480};
constexpr Vector2 InTheOpen{50, 50};

constexpr const char* SceneWithButton = R"({"children": {"Canvas": {
    "include": "templates/ui/Canvas", "children": {"Button": {"include": "templates/ui/Button"}}}}})";

class TouchTest : public testing::Test, public ShellHarness {
protected:
    TouchTest() : ShellHarness({.files = {{"scenes/Empty.json", SceneWithButton}}}) {
        Record(model.onOneTouchBegin, "begin");
        Record(model.onOneTouchMove, "move");
        Record(model.onOneTouchEnded, "end");
        Record(model.onOneTouchCanceled, "cancel");
        Record(model.onDoubleTouch, "double");
        Record(model.onLongTouchBegin, "long");
    }

    void Record(Event<Vector3>& event, const char* name) {
        // The lambda keeps the bare pointer, so name has to outlive the subscription; the string
        // literals passed by the constructor do.
        event.Subscribe([this, name](Vector3) { gestures.emplace_back(name); });
    }
    std::vector<std::string> Take() { return std::exchange(gestures, {}); }

    void Press(Vector2 point, int finger = 0) {
        device.Down(point, finger);
        Step();
    }
    void Slide(Vector2 point, int finger = 0) {
        device.Move(point, finger);
        Step();
    }
    void Lift(int finger = 0) {
        device.Up(finger);
        Step();
    }

    // Bound once the ShellHarness base is built and before the constructor body subscribes through
    // it, so the utility must exist by then.
    TouchUtilityModel& model = *Utility<TouchUtility>().model;
    std::vector<std::string> gestures;
};

TEST_F(TouchTest, OnlyTapsCloseTogetherMakeADoubleTapAndAThirdStartsAnew) {
    // Each pause follows its tap: 0.35 s is too long to pair taps one and two, 0.15 s pairs two
    // and three, and tap four, only 0.05 s later, finds that pair used up and raises no second
    // "double".
    for (const double pause : {0.35, 0.15, 0.05, 0.0}) {
        Tap(InTheOpen);
        StepSeconds(pause);
    }
    EXPECT_THAT(Take(), ElementsAre("begin", "end", "begin", "end", "begin", "double", "end", "begin", "end"));
}

TEST_F(TouchTest, ALongTouchFiresOnceUnlessTheFingerSlips) {
    Press(InTheOpen);
    // A slip of 2 still lets the long touch come, while the slip of 4 further down rules it out
    // even after 2 seconds.
    Slide(InTheOpen + Vector2(2, 0));
    StepSeconds(0.7);
    EXPECT_THAT(Take(), ElementsAre("begin", "move"));
    StepSeconds(2);
    Lift();
    EXPECT_THAT(Take(), ElementsAre("long", "end"));

    Press(InTheOpen);
    Slide(InTheOpen + Vector2(4, 0));
    StepSeconds(2);
    EXPECT_THAT(Take(), ElementsAre("begin", "move"));
}

TEST_F(TouchTest, ATouchThatBeginsOnTheUIRaisesNothing) {
    for (const bool usesMouse : {false, true}) {
        device.usesMouse = usesMouse;
        // The drag leaves the button for open ground, yet stays silent: where a touch began
        // decides, not where it is now.
        Drag(OnButton, InTheOpen, 60);
        EXPECT_THAT(Take(), IsEmpty());
    }
}

TEST_F(TouchTest, ASecondFingerOnTheUISilencesTheFirstButNotItsEnd) {
    Press(InTheOpen);
    Press(OnButton, 1);
    // The first finger moves while the second rests on the button, so no "move" is recorded; its
    // "end" still comes.
    Slide(InTheOpen * 2.0f);
    Lift();
    Lift(1);
    EXPECT_THAT(Take(), ElementsAre("begin", "end"));
}

TEST_F(TouchTest, ATouchThatEndsWhileGesturesAreOffIsCancelledAfterwards) {
    Press(InTheOpen);
    model.onEnableTouch(false);
    Lift();
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("begin"));
    // The lift went unreported while gestures were off, so the touch begun earlier is closed with
    // "cancel" rather than "end".
    model.onEnableTouch(true);
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("cancel"));
}

TEST_F(TouchTest, AHeldMouseButtonMovesAndLosingFocusCancelsIt) {
    device.usesMouse = true;
    Press(InTheOpen);
    // The pointer has not moved, but a held button reports "move" for this frame all the same.
    Step();
    device.Focus(false);
    Step(3);
    EXPECT_THAT(Take(), ElementsAre("begin", "move", "cancel"));
    EXPECT_EQ(model.touchPos, Vector3(InTheOpen, 0));
}

TEST_F(TouchTest, SpreadingTwoFingersPinches) {
    Press(InTheOpen);
    Press(InTheOpen + Vector2(100, 0), 1);
    // The first frame with two fingers has no earlier distance to compare with. Next the distance
    // grows from 100 to 130, giving 30, and a frame without motion brings the delta back to 0.
    EXPECT_EQ(model.PinchDelta, 0);
    Slide(InTheOpen + Vector2(130, 0), 1);
    EXPECT_FLOAT_EQ(model.PinchDelta, 30);
    EXPECT_FLOAT_EQ(model.betweenMag, 130);
    EXPECT_FLOAT_EQ(model.prevBetweenMag, 100);
    Step();
    EXPECT_EQ(model.PinchDelta, 0);
}

} // namespace
} // namespace Venmora
