/*
 * Sends fingers, a mouse and keys through the fixture's device and checks which controls respond.
 * Device calls such as Down, Up and Type take effect when a frame runs, so a Step follows them,
 * while EventSystem::ObjectAt answers at once from the present state of the objects. Positions are
 * screen pixels, two canvas units to a pixel. ButtonFixture gathers the names of clicked buttons
 * in one string, which shows both the clicks and their order.
 */
#include "UIFixture.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

constexpr Vector2 Middle{270, 480};
constexpr Vector2 Above{270, 730};
constexpr Vector2 Nowhere{10, 10};

// B sits 500 units above A, which is 250 pixels: the distance from Middle to Above.
constexpr const char* TwoButtons = R"(
    "A": {"include": "templates/ui/Button"},
    "B": {"include": "templates/ui/Button", "components": {"RectTransform": {"position": [0, 500]}}})";

// Notes the name of every button that is clicked.
struct ButtonFixture : UIFixture {
    explicit ButtonFixture(const std::string& children) : UIFixture(children) {
        // Only buttons present at construction are heard. The handlers refer to this fixture, so
        // it must stay where it was built.
        canvas.ForEachInTree([&](GameObject& object) {
            if (auto* button = object.GetComponent<Button>()) button->onClick.Subscribe([&] { clicks += object.name; });
        });
    }

    std::string clicks;
};

TEST(Button, ClicksOnlyWhenTheFingerLiftsOverIt) {
    ButtonFixture ui(TwoButtons);
    // The finger goes down on A and lifts over B, which clicks neither; a cancelled press does not
    // click either.
    ui.Drag(Middle, Above);
    ui.device.Down(Middle);
    ui.device.Cancel();
    ui.Step(2);
    EXPECT_EQ(ui.clicks, "");

    // Down and up arrive before the same frame and must still make a click. The drag after it
    // stays within B, so it clicks as well.
    ui.device.usesMouse = true;
    ui.device.Down(Middle);
    ui.device.Up();
    ui.Step(2);
    ui.Drag(Above, Above + Vector2(40, 0));
    EXPECT_EQ(ui.clicks, "AB");

    ui.Get<Button>("A").SetInteractable(false);
    ui.Get<Button>("B").SetEnabled(false);
    ui.Tap(ui["A"]);
    ui.Tap(ui["B"]);
    EXPECT_EQ(ui.clicks, "AB");
}

TEST(Button, EachFingerHoldsItsOwnEvenWhileTheGameIsPaused) {
    ButtonFixture ui(TwoButtons);
    Time::SetScale(0);
    ui.device.Down(Nowhere, 0);
    ui.device.Down(Middle, 1);
    ui.device.Down(Above, 2);
    // The tint reaches its pressed colour within these frames although the time scale is 0, so the
    // fade must not depend on scaled time.
    ui.Step(10);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    EXPECT_EQ(ui.Get<Graphic>("A").Tint(), ui.Get<Button>("A").colors.pressed);

    ui.device.Up(2);
    ui.Step();
    EXPECT_EQ(ui.Get<Button>("A").State(), SelectionState::Pressed);
    ui.device.Up(1);
    ui.Step(10);
    EXPECT_EQ(ui.clicks, "BA");
    EXPECT_EQ(ui.Get<Graphic>("A").Tint(), Color::White());
}

TEST(Button, SurvivesGoingAwayUnderTheFingerAndAThrowingListener) {
    ButtonFixture ui(TwoButtons);
    ui.device.Down(Middle, 0);
    ui.device.Down(Above, 1);
    ui.Step();
    // Both buttons go away while held. Lifting the fingers must then neither click nor log an
    // error, and A must not come back still pressed.
    ui["A"].SetActive(false);
    ui["B"].Destroy();
    ui.Step();
    ui.device.Up(0);
    ui.device.Up(1);
    ui.Step();
    ui["A"].SetActive(true);
    EXPECT_EQ(ui.Get<Button>("A").State(), SelectionState::Normal);

    // The fixture's own listener was subscribed first, so the click is noted before this one
    // throws.
    ui.Get<Button>("A").onClick.Subscribe([] { Fail("broken"); });
    ui.Tap(ui["A"]);
    EXPECT_THAT(ui.TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(ui.clicks, "A");
}

TEST(EventSystem, TheFrontmostTargetTakesThePointer) {
    ButtonFixture ui(R"(
        "A": {"include": "templates/ui/Button", "components": {"Canvas": {"sortingOrder": 1}}},
        "Cover": {"include": "templates/ui/Dimmer", "components": {"CanvasGroup": 0}},
        "Label": {"include": "templates/ui/Label"})");
    // Cover comes after A and takes the pointer even at alpha 0, while Label lets it pass. A's
    // sorting order has no effect until overrideSorting is set; then 1 puts it in front of Cover
    // and -1 behind. With blocksPointer off, Cover lets the pointer through to A.
    EXPECT_EQ(EventSystem::ObjectAt(Middle), &ui["Cover"]);
    ui.Get<Canvas>("A").overrideSorting = true;
    EXPECT_EQ(EventSystem::ObjectAt(Middle), &ui["A"]);
    ui.Get<Canvas>("A").sortingOrder = -1;
    EXPECT_EQ(EventSystem::ObjectAt(Middle), &ui["Cover"]);
    ui.Get<CanvasGroup>("Cover").blocksPointer = false;
    EXPECT_EQ(EventSystem::ObjectAt(Middle), &ui["A"]);
    ui["A"].transform->SetLocalScale({});
    EXPECT_EQ(EventSystem::ObjectAt(Middle), nullptr);
}

TEST(EventSystem, ReachesAWorldCanvasThroughTheCamera) {
    ButtonFixture ui(
        R"("Sign": {"include": "templates/ui/WorldCanvas", "children": {"A": {"include": "templates/ui/Button"}}})");
    GameObject::Create("Camera").AddComponent<Camera>().transform->SetPosition({0, 0, -100});
    Transform& sign = *ui["Sign"].transform;
    // The sign starts under the screen canvas so that the fixture finds its button, then leaves it
    // with its local pose unchanged. The middle of the screen looks at the origin, 6 below the
    // sign's centre, and misses.
    sign.SetParent(nullptr, Transform::Keep::LocalPose);
    sign.SetPosition({0, 6, 0});
    ui.Tap(Middle);
    EXPECT_EQ(ui.clicks, "");
    ui.Tap(Camera::Main().WorldToScreenPoint({2, 6.5f, 0}));
    EXPECT_EQ(ui.clicks, "A");
}

TEST(Controls, SlidersAndTogglesReportFingerAndCodeAlike) {
    UIFixture ui(R"(
        "Slider": {"include": "templates/ui/Slider"},
        "Toggle": {"include": "templates/ui/Toggle", "components": {"RectTransform": {"position": [0, 500]}}})");
    std::vector<float> values;
    auto& slider = ui.Get<Slider>("Slider");
    slider.onValueChanged.Subscribe([&](float value) { values.push_back(value); });
    // Pressing at the middle gives 0.5, and dragging past the right end gives 1 whatever the
    // height. Setting 7 is limited to 1, which changes nothing and so is not reported; 0.2 is. The
    // tap on the disabled slider adds nothing.
    ui.Drag(Middle, {540, 100}, 1);
    slider.SetValue(7);
    slider.SetValue(0.2f);
    slider.SetInteractable(false);
    ui.Tap(Middle);
    EXPECT_THAT(values, ElementsAre(FloatNear(0.5, 0.001), 1, 0.2f));
    EXPECT_THAT(ui.Area("Slider/Track/Handle").Center(), IsNear(Vector2(195, 480)));

    std::vector<bool> states;
    ui.Get<Toggle>("Toggle").onValueChanged.Subscribe([&](bool isOn) { states.push_back(isOn); });
    ui.Tap(ui["Toggle"]);
    EXPECT_TRUE(ui["Toggle/On"].IsActiveSelf());
    ui.Get<Toggle>("Toggle").SetIsOn(false);
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST(Controls, AnInputFieldTakesKeysOnlyWhileFocused) {
    UIFixture ui(R"("Field": {"include": "templates/ui/InputField"})");
    auto& field = ui.Get<InputField>("Field");
    const auto type = [&](const Keystroke& keystroke) {
        ui.device.Type(keystroke);
        ui.Step();
    };
    ui.Tap(ui["Field"]);
    type("a雪雪");
    // Removes the whole last 雪, not one of its bytes.
    type(EditKey::Backspace);
    // The new content rule applies to what is typed from now on: the text already there stays, the
    // minus behind it and the x are refused, and 7 is taken.
    field.content = InputField::Content::Integer;
    type("-x7");
    ui.Tap(Nowhere);
    type("8");
    EXPECT_EQ(field.GetText(), "a雪7");
    EXPECT_FALSE(ui.device.isTyping);
}

TEST(ScrollView, ADragScrollsInsteadOfClickingAndComesToRestInBounds) {
    ButtonFixture ui(R"("View": {
        "include": "templates/ui/ScrollView", "components": {"RectTransform": {"anchors": "Center", "size": [400, 200]}},
        "children": {"Content": {"children": {"A": {"include": "templates/ui/Button"}, "B": {"include": "templates/ui/Button"},
                                              "C": {"include": "templates/ui/Button"}}}}})");
    // C lies outside the view at first, so the pointer cannot reach it until the drag has scrolled
    // the content to its end.
    EXPECT_EQ(EventSystem::ObjectAt(ui.Area("View/Content/C").Center()), nullptr);
    ui.Drag(Middle, Middle + Vector2(0, 40), 2);
    ui.StepSeconds(3);
    EXPECT_NEAR(ui.Area("View/Content").min.y, ui.Area("View").min.y, 0.01);
    ui.Tap(ui["View/Content/C"]);
    EXPECT_EQ(ui.clicks, "C");

    // Pulls the content far below the top of the view; within a second it must return until the
    // upper edges meet.
    ui.Get<RectTransform>("View/Content").SetAnchoredPosition({0, -1000});
    ui.StepSeconds(1);
    EXPECT_NEAR(ui.Area("View/Content").max.y, ui.Area("View").max.y, 0.01);
}

} // namespace
} // namespace Engine
