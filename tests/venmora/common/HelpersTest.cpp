/*
 * Checks small helpers for throws, texts, animation, transforms, layout and singletons. The
 * fixture starts in a scene built from one JSON text; a test finds its object there by path,
 * changes it and steps frames so that the components can act. The text and range checks are pure
 * and need no scene.
 */
#include "engine/base/Random.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"
#include "venmora/common/AnimatorExtensions.h"
#include "venmora/common/PhysicsUtility.h"
#include "venmora/common/Range.h"
#include "venmora/common/Register.h"
#include "venmora/common/SafeAreaFixer.h"
#include "venmora/common/SingletonBehaviour.h"
#include "venmora/common/TextUtility.h"
#include "venmora/common/TransformExtensions.h"
#include "venmora/common/TransitionFollowButton.h"
#include "venmora/common/VectorExtensions.h"

namespace Venmora {
namespace {

using testing::FieldsAre;

// The nesting of children gives the paths used below, such as "Canvas/Once". Numbers in the tests
// depend on this text: the clip of 0.5 seconds, the height of 10 and the disabled colour.
constexpr const char* Props = R"({"children": {
    "Animated": {"components": {"Animator": {"controller": {"defaultState": "Rest", "states": {
        "Rest": {},
        "Spin": {"clip": {"length": 0.5, "loop": true},
                 "behaviours": {"AnimationCompleteHandler": {}, "StateEnterHandler": {}, "StateExitHandler": {}}}}}}}},
    "Carrier": {"children": {"Pinned": {"components": {"TransformConstraint": {
        "position": true, "localPosition": [0, 0, 2], "rotation": true, "worldRotation": [0, 90, 0]}}}}},
    "Canvas": {"components": {"RectTransform": "Stretch", "Canvas": {}}, "children": {
        "Once": {"components": {"RectTransform": {}, "Text": "a", "TextPreferredSizeAdjuster": {}}},
        "Always": {"components": {"RectTransform": {"size": 10}, "Text": "a",
                                  "TextPreferredSizeAdjuster": {"updatable": true, "nonUpdateY": true}}},
        "Safe": {"components": {"RectTransform": "Stretch", "SafeAreaFixer": {}}},
        "Button": {"components": {"Picture": {}, "TransitionFollowButton": {
            "followTmps": ["Canvas/Once"], "colors": {"disabled": "white@0.8", "multiplier": 0.5}}}}}}
}})";

class HelpersTest : public testing::Test, public Harness {
protected:
    HelpersTest()
        : Harness({.game = {.registerTypes = RegisterCommonTypes, .firstScene = "Props"},
                   .screenSize = {1170, 2532},
                   .files = {{"scenes/Props.json", Props}}}) {}

    // The path must name an object of the active scene, as the result of Find is used at once.
    template <class T>
    static T& At(std::string_view path) {
        return Scenes::Active().Find(path)->RequireComponent<T>();
    }
};

TEST_F(HelpersTest, AThrowComesDownOnItsTarget) {
    // Throws start at the origin. elevation and impact are what is expected, and may differ from
    // the angle and target asked for.
    struct Case {
        Vector3 to;
        float angle;
        float maxLength;
        float elevation;
        Vector3 impact;
    };
    // A target 30 degrees above the horizon: 10 ahead and about 5.77 up.
    const Vector3 uphill(0, 10 * std::tan(glm::radians(30.0f)), 10);
    // The second throw asks for 10 degrees, too flat for a target at 30, and is raised to 35. The
    // third target is 10 away on the level but maxLength is 5, so x and z are halved to 3 and 4
    // while the height stays -2.
    for (const Case& each : {Case{{10, 0, 0}, 45, 100, 45, {10, 0, 0}}, Case{uphill, 10, 100, 35, uphill},
                             Case{{6, -2, 8}, 60, 5, 60, {3, -2, 4}}}) {
        const auto [velocity, time, impact] = PhysicsUtility::BallisticSim({}, each.to, each.angle, each.maxLength);
        EXPECT_NEAR(90 - Angle(velocity, Axis::Up), each.elevation, 0.01);
        EXPECT_THAT(impact, IsNear(each.impact));
        // Works out the flight anew from velocity and time, so the three results must agree with
        // each other.
        EXPECT_THAT(velocity * time - Axis::Up * (9.81f * time * time / 2), IsNear(each.impact));
    }
    const Vector3 from(1, 2, 3);
    // At, straight above or straight below the start there is no level direction to throw in, and
    // the result is no velocity, no time and the start as impact.
    for (const Vector3& to : {from, from + Axis::Up, from - Axis::Up})
        EXPECT_THAT(PhysicsUtility::BallisticSim(from, to, 45, 10), FieldsAre(Vector3(), 0, from));
}

TEST_F(HelpersTest, RandomVectorsAreDrawnComponentByComponent) {
    const Vector3 drawn = Vector3Extensions::GetRandomizeVector();
    // After a restart the same random sequence comes again, so three single draws in the order x,
    // y, z must repeat the vector.
    Restart();
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(drawn[axis], Random::Range(-1.0f, 1.0f));
}

TEST(Texts, TimesAreTruncatedAndRangesIncludeTheirBounds) {
    EXPECT_EQ(TextUtility::ToTimeStringMS(59.99f), "00:59");
    // Minutes run past 59, as there are no hours: 3615.9 seconds are 60 minutes and 15 seconds,
    // with the fraction cut off.
    EXPECT_EQ(TextUtility::ToTimeStringMS(3615.9f), "60:15");
    const Common::Range<float> range{1, 2};
    EXPECT_TRUE(range.IsInRange(2));
    EXPECT_FALSE(range.IsInRange(2.0001f));
    EXPECT_EQ(range.ToString(), "[1, 2]");
}

TEST_F(HelpersTest, ALoopingStateReportsItsCompletionOnceForEachEntry) {
    auto& animator = At<Animator>("Animated");
    std::string heard;
    const auto note = [&](char letter) {
        // An event for a state other than Spin would show as a question mark.
        return [&heard, letter](AnimatorName state) { heard += state == "Spin" ? letter : '?'; };
    };
    ListenStateEnter(animator, note('<'));
    ListenAnimationComplete(animator, note('a'));
    ListenAnimationComplete(animator, this, note('b'));
    ListenStateExit(animator, note('>'));

    // The clip lasts 0.5 seconds. Two seconds hold four loops but report one completion, 0.3
    // seconds end before it, and 0.6 seconds report it again because the state was entered anew.
    for (const double seconds : {2.0, 0.3, 0.6}) {
        animator.Play("Spin");
        StepSeconds(seconds);
        animator.Play("Rest");
        Step();
    }
    EXPECT_EQ(heard, "<ab><><ab>");
}

TEST_F(HelpersTest, APinnedObjectIgnoresItsParentsTurn) {
    auto& carrier = At<Transform>("Carrier");
    carrier.SetPosition({5, 0, 0});
    // The carrier looks along z and the target lies along negative x, so going half way turns it
    // by 45 degrees.
    LookAtAsLerp(carrier, {0, 0, 0}, 0.5f);
    Step();
    EXPECT_THAT(carrier.Forward(), IsNear(Normalized(Vector3(-1, 0, 1))));
    // The offset of 2 along z is added to the carrier's position without its turn: (5, 0, 2).
    EXPECT_THAT(At<Transform>("Carrier/Pinned").Position(), IsNear(Vector3(5, 0, 2)));
    EXPECT_THAT(At<Transform>("Carrier/Pinned").Forward(), IsNear(Axis::Right));
}

TEST_F(HelpersTest, TextBoxesFollowTheirTextWhenEnabledOrEveryFrame) {
    auto& once = At<Text>("Canvas/Once");
    auto& always = At<Text>("Canvas/Always");
    // Taken before the text changes, since Once keeps the size it got when it was enabled.
    const Vector2 before = once.PreferredSize();
    for (Text* text : {&once, &always}) text->SetText("a longer text");
    Step();
    EXPECT_THAT(once.Rectangle().Size(), IsNear(before));
    // The width follows the text while nonUpdateY keeps the height of 10.
    EXPECT_THAT(always.Rectangle().Size(), IsNear(Vector2(always.PreferredSize().x, 10)));

    // Switching the object off and on enables the adjuster again, which fits the box to the new
    // text.
    for (const bool isActive : {false, true}) once.gameObject->SetActive(isActive);
    EXPECT_THAT(once.Rectangle().Size(), IsNear(once.PreferredSize()));
}

TEST_F(HelpersTest, AButtonsTintSpreadsToItsFollowers) {
    At<TransitionFollowButton>("Canvas/Button").SetInteractable(false);
    StepSeconds(0.2);
    // White at 0.8 alpha times the multiplier 0.5 gives 0.5 for each colour and 0.4 for alpha.
    EXPECT_THAT(At<Text>("Canvas/Once").Tint().ToVector(), IsNear(Vector4(0.5f, 0.5f, 0.5f, 0.4f)));
}

TEST_F(HelpersTest, TheSafeAreaBecomesTheAnchors) {
    auto& fixer = At<SafeAreaFixer>("Canvas/Safe");
    // This fills safeAreaRect from the screen, so it has to come before the edit. Taking 132 off
    // the top of 2532 leaves 2400, and the anchor is their ratio.
    fixer.ReferenceSafeAreaRect();
    fixer.safeAreaRect.max.y -= 132;
    fixer.FixToSafeArea();
    EXPECT_THAT(At<RectTransform>("Canvas/Safe").GetAnchors().max, IsNear(Vector2(1, 2400.0f / 2532)));
}

struct Lone : SingletonBehaviour<Lone> {};

TEST_F(HelpersTest, ASingletonIsFoundOrMadeAndOutlivesScenes) {
    const Ref<Lone> placed = GameObject::Create("Placed").AddComponent<Lone>();
    EXPECT_EQ(placed, &Lone::Instance());
    Harness::Run(Scenes::LoadAsync("Empty"));
    EXPECT_EQ(placed, &Lone::Instance());

    // The object is gone after the next step; Instance then makes a new one, named after the
    // class.
    placed->gameObject->Destroy();
    Step();
    const Lone& made = Lone::Instance();
    EXPECT_EQ(made.gameObject->name, "Lone");
    EXPECT_EQ(&made, &Lone::Instance());
}

} // namespace
} // namespace Venmora
