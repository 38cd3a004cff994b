/*
 * Runs small controllers written as JSON and checks what the animator does to a figure frame by
 * frame. Figure puts the controller and a template with one arm into the harness, whose step is a
 * tenth of a second, so five steps are half a second of animation. Probe offers fields for tracks
 * to write and methods for events to call. Probe and Reporter append words to one log, whose order
 * the tests compare and which TakeCalls empties. The last test loads broken controllers and
 * compares the messages.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/base/Time.h"
#include "engine/scene/Register.h"
#include "support/Harness.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A target for tracks and events. Its initial values are the authored ones, to which a field
// returns once no track writes it, and the callbacks let a test act in the middle of a frame.
struct Probe : Component {
    Color color = Color::Black();
    int count = 7;
    std::string text = "authored";
    std::string calls;
    std::function<void()> onHit;
    std::function<void()> onLateUpdate;

    void Hit() {
        calls += "hit ";
        if (onHit) onHit();
    }
    void Begin() { calls += "begin "; }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
    REFLECT(Probe, Component, color, count, text, Hit, Begin)
};

// Logs the life of a state. isDone is kept per instance and not reset, so done is written once per
// behaviour object, which shows whether two animators share one.
struct Reporter : StateMachineBehaviour {
    bool isDone = false;

    static std::string& Calls(Animator& animator) { return animator.gameObject->RequireComponent<Probe>().calls; }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { Calls(animator) += "enter "; }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override {
        if (info.normalizedTime >= 1 && !std::exchange(isDone, true)) Calls(animator) += "done ";
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { Calls(animator) += "exit "; }
};

// A figure with an arm, run by a controller with these members, at ten frames a second.
struct Figure : Harness {
    // The text goes inside the braces of the controller's JSON. The base class is built first, so
    // the fields below can already load the template.
    explicit Figure(const std::string& controller)
        : Harness({.game = {.registerTypes = [](TypeRegistry& types) { types.Add<Probe, Reporter>(); }},
                   .step = 0.1,
                   .files = {{"Controller.json", R"({"$type": "AnimatorController", )" + controller + "}"},
                             {"Figure.json", R"({"components": {"Probe": {}, "Animator": "Controller"}, "children": {
                                                  "Arm": {"position": [1, 2, 3], "rotation": [20, 30, 40]}}})"}}}) {}

    Animator& animator = Instantiate(Assets::LoadTemplate<Animator>("Figure"));
    GameObject& object = *animator.gameObject;
    Probe& probe = object.RequireComponent<Probe>();
    Transform& arm = *object.Find("Arm")->transform;

    bool IsIn(AnimatorName state) const { return animator.CurrentState().name == state; }
    std::string TakeCalls() { return std::exchange(probe.calls, {}); }
};

TEST(Animator, AClipKeysAnyKindOfField) {
    Figure figure(R"("states": {"Only": {"tracks": {
        "Arm": {"+position.y": ["Linear", [0, 0], [1, 4]], "+rotation.y": [[0, 0], [1, 720]], "scale": 2,
                "active": [[0, true], [0.45, false]]},
        ".": {"Probe.color.a": [[0, 0], [1, 1, "In"]], "Probe.count": [[0, 0], [1, 10]],
              "Probe.text": [[0, "a"], [0.45, "b"], [1, "c"]]}}}})");
    // Half a second in: height 2 + 4 / 2 = 4, count 10 / 2 = 5, and alpha 0.5 squared, 0.25, by
    // the easing In. The turn has reached 360 of 720 degrees and so leaves the arm as authored;
    // text and active jumped at 0.45.
    figure.Step(5);
    EXPECT_THAT(figure.arm.Position(), IsNear(Vector3(1, 4, 3)));
    EXPECT_THAT(figure.arm.Up(), IsNear(Euler({20, 30, 40}) * Axis::Up));
    EXPECT_THAT(figure.arm.Scale(), IsNear(Vector3(2)));
    EXPECT_FALSE(figure.arm.gameObject->IsActiveSelf());
    EXPECT_THAT(figure.probe.color.ToVector(), IsNear(Vector4(0, 0, 0, 0.25f)));
    EXPECT_EQ(figure.probe.count, 5);
    EXPECT_EQ(figure.probe.text, "b");
}

TEST(Animator, ASmoothLoopJoinsItsEndsAndNeverOvershoots) {
    Figure figure(R"("states": {"Only": {"loop": true, "length": 2, "tracks": {
        "Arm": {"position.x": [[0.5, 0], [0.7, 9], [1.5, 10]]}}}})");
    std::vector<float> places;
    for (int i = 0; i < 40; ++i) {
        figure.Step();
        places.push_back(figure.arm.Position().x);
    }
    EXPECT_NEAR(std::ranges::min(places), 0, 0.001f);
    EXPECT_NEAR(std::ranges::max(places), 10, 0.001f);
    // From the last key at 1.5 to the first of the next pass at 2.5 the value falls from 10 to 0.
    // At 2.0 it is halfway, and at 2.1, 0.6 of the way, a smooth curve has covered 0.648: 10 -
    // 6.48 = 3.52.
    EXPECT_NEAR(places[19], 5, 0.001f);
    EXPECT_NEAR(places[20], 3.52f, 0.001f);
}

TEST(Animator, AFieldThatIsNoLongerKeyedBlendsBackAndIsThenLeftAlone) {
    Figure figure(R"("defaultState": "Out", "states": {
        "Out": {"tracks": {"Arm": {"position.x": 11}, ".": {"Probe.text": "out"}}},
        "Rest": {"length": 2, "loop": true}})");
    figure.Step();
    // The fade spans one second, 0.5 of the two-second Rest, so five steps later the arm is
    // halfway from 11 to 1.
    figure.animator.CrossFade("Rest", 0.5f);
    figure.Step(5);
    EXPECT_NEAR(figure.arm.Position().x, 6, 0.001f);
    figure.Step(6);
    EXPECT_EQ(figure.arm.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(figure.probe.text, "authored");
    // After the fade the animator must not write the field any more, so this place has to stay.
    figure.arm.SetPosition({});
    figure.Step();
    EXPECT_EQ(figure.arm.Position(), Vector3());
}

TEST(Animator, EventsComeOncePerPassAtAnySpeed) {
    // Each pair covers 2.9 passes, such as 14.5 * 2 * 0.1, so three begins and three hits come,
    // and the fourth begin at 3.0 stays out.
    for (const auto [speed, frames] : {std::pair{1.0f, 29}, {14.5f, 2}, {29.0f, 1}}) {
        Figure figure(R"("parameters": {"Pace": 1}, "states": {"Only": {"speedParameter": "Pace",
            "clip": {"loop": true, "length": 1, "events": {"Hit": [0.5], "Begin": [0], "Unheard": [0.2]}}}})");
        figure.animator.SetFloat("Pace", speed);
        figure.Step(frames);
        EXPECT_EQ(figure.TakeCalls(), "begin hit begin hit begin hit ") << speed;
    }
}

// Shared by several tests. Tool picks the clip, 0 logging hit and 1 logging begin. Sulk has no
// transition of its own, and Mood cannot bring it on while Working is true.
const std::string Worker = R"(
    "parameters": {"Working": false, "Tool": 0, "Mood": 0, "Poke": "trigger"}, "defaultState": "Idle",
    "anyState": [{"to": "Flinch", "when": "Poke"}, {"to": "Sulk", "when": "Mood <= -2 && !Working"}],
    "states": {
        "Idle": {"transitions": [{"to": "Work", "when": "Working"}]},
        "Work": {"clipParameter": "Tool", "transitions": [{"to": "Idle", "when": "!Working", "exitTime": 1}],
                 "clips": [{"loop": true, "length": 1, "events": {"Hit": [0.25]}},
                           {"loop": true, "length": 1, "events": {"Begin": [0.25]}}]},
        "Flinch": {"clip": {"length": 0.25}, "behaviours": {"Reporter": {}},
                   "transitions": [{"to": "Idle", "exitTime": 1}]},
        "Sulk": {"clip": {"length": 0.25}, "behaviours": {"Reporter": {}}}})";

TEST(Animator, ParametersAndExitTimesLeadFromStateToState) {
    Figure figure(Worker);
    figure.Step(3);
    figure.animator.SetBool("Working", true);
    figure.animator.SetInteger("Mood", -2);
    figure.Step(11);
    figure.animator.SetFloat("Tool", 1);
    figure.animator.SetBool("Working", false);
    // Mood goes back before the next step, or the end of Working would let Sulk in. Work then runs
    // from 1.1 to 1.9 and leaves at 2.0, the end of its pass, before a second begin at 2.25.
    figure.animator.SetInteger("Mood", 0);
    figure.Step(8);
    EXPECT_TRUE(figure.IsIn("Work"));
    figure.Step(20);
    EXPECT_TRUE(figure.IsIn("Idle"));
    EXPECT_EQ(figure.TakeCalls(), "hit begin ");

    figure.animator.SetInteger("Mood", -2);
    figure.Step(10);
    EXPECT_EQ(figure.TakeCalls(), "enter done ");
}

TEST(Animator, ALongFrameRunsThroughAWholeStateAndEachAnimatorHasItsOwnBehaviours) {
    Figure figure(Worker);
    Animator& other = Instantiate(Assets::LoadTemplate<Animator>("Figure"));
    for (Animator* animator : {&figure.animator, &other}) {
        // One step is now about 1000 seconds, far beyond Flinch's 0.25, and still enter, done and
        // exit must come in order. The second round would lack done if both animators shared a
        // Reporter.
        animator->speed = 9999;
        animator->SetTrigger("Poke");
        figure.Step(2);
        EXPECT_EQ(Reporter::Calls(*animator), "enter done exit ");
    }
}

TEST(Animator, PlayingAStateAgainRestartsItOnlyWhenItHasFinished) {
    Figure figure(Worker);
    for (int i = 0; i < 3; ++i) {
        // Called at 0, 0.1 and 0.2 seconds, short of the end at 0.25, so the repeats change
        // nothing. The call after the loop finds Sulk finished and starts it over.
        figure.animator.Play("Sulk");
        figure.Step();
    }
    EXPECT_EQ(figure.TakeCalls(), "enter done ");
    figure.animator.Play("Sulk");
    figure.Step();
    EXPECT_EQ(figure.TakeCalls(), "exit enter ");
}

TEST(Animator, AnEventMayDeactivateTheObjectWhichThenStartsAfreshWithItsParameters) {
    Figure figure(Worker);
    figure.probe.onHit = [&] { figure.object.SetActive(false); };
    figure.animator.SetBool("Working", true);
    // A step now covers ten passes with ten hits, but the first switches the object off and must
    // end the rest.
    figure.animator.speed = 100;
    figure.Step(2);
    EXPECT_EQ(figure.TakeCalls(), "hit ");

    figure.animator.speed = 1;
    figure.object.SetActive(true);
    // The object starts again in Idle, but Working was kept and leads on to Work within this step,
    // at 0.1.
    figure.Step();
    EXPECT_TRUE(figure.IsIn("Work"));
    EXPECT_NEAR(figure.animator.CurrentState().normalizedTime, 0.1f, 0.001f);

    figure.animator.keepStateWhileDisabled = true;
    figure.object.SetActive(false);
    figure.object.SetActive(true);
    figure.Step();
    EXPECT_NEAR(figure.animator.CurrentState().normalizedTime, 0.2f, 0.001f);
}

TEST(Animator, APanelHidesItselfInAPausedGameAndNeverShowsWithoutAPose) {
    Figure panel(R"("parameters": {"isShow": false}, "defaultState": "Hide", "states": {
        "Show": {"tracks": {".": {"scale": [[0, 0], [0.5, 1]]}}},
        "Hide": {"clip": {"tracks": {".": {"active": [[0, true], [0.25, false]]}}}, "behaviours": {"Reporter": {}},
                 "transitions": [{"to": "Show", "when": "isShow", "fade": 0.2}]}})");
    panel.animator.useUnscaledTime = true;
    Time::SetScale(0);
    panel.Step(3);
    EXPECT_FALSE(panel.object.IsActiveSelf());
    EXPECT_EQ(panel.TakeCalls(), "enter done ");

    // Opens the panel late in a frame. Even then the step must end with Show's first pose, scale
    // 0, and not with a glimpse at full size.
    GameObject::Create("Opener").AddComponent<Probe>().onLateUpdate = [&] {
        panel.object.SetActive(true);
        panel.animator.SetBool("isShow", true);
    };
    panel.Step();
    EXPECT_TRUE(panel.object.IsActiveSelf());
    EXPECT_EQ(panel.object.transform->Scale(), Vector3());
}

TEST(Animator, WhatIsMissingAtRunTimeIsReportedAndTheRestGoesOn) {
    Figure figure(R"("states": {"Only": {"tracks": {"Leg": {"scale": 2}, ".": {"scale": [[0, 1], [0.5, 3]]},
                                                   "Arm": {"Probe.count": 1, "scale": [[0, 1], [0.5, 3]]}}}})");
    figure.animator.Play("Other");
    figure.animator.SetBool("Flag", true);
    // Gone before the step that would scale it. No message below is about this, and the figure's
    // own scale still gets to 3.
    figure.arm.gameObject->Destroy();
    figure.Step(6);
    EXPECT_THAT(figure.TakeErrors(), ElementsAre(HasSubstr("state \"Other\""), HasSubstr("parameter \"Flag\""),
                                                 HasSubstr("no object \"Leg\""), HasSubstr("no Probe on \"Arm\"")));
    EXPECT_EQ(figure.object.transform->Scale(), Vector3(3));
}

TEST(Animator, BrokenContentNamesItsPlace) {
    // Each text is the state A of a controller with one parameter, x, and comes with a part of the
    // message that loading it must give.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"tracks": {"Arm": {"Probe.cuont": 1}}})", "Arm.Probe.cuont: Probe has no such field"},
        {R"({"tracks": {"Arm": {"position.w": 1}}})", "has no \"w\""},
        {R"({"tracks": {"Arm": {"scale": [[1, 1], [1, 2]]}}})", "scale[1]: the times must rise"},
        {R"({"tracks": {"Arm": {"scale": [[0, 1, "Wobbly"]]}}})", "Wobbly"},
        {R"({"length": 1, "events": {"Hit": [2]}})", "beyond the length"},
        {R"({"transitions": [{"to": "B", "exitTime": 1}]})", "states.A: there is no state \"B\""},
        {R"({"transitions": [{"to": "A", "when": "y"}]})", "no parameter \"y\""},
        {R"({"transitions": [{"to": "A", "when": "x = 1"}]})", "is no condition"},
    };
    for (const auto& [state, message] : cases) {
        const Harness harness(
            {.game = {.registerTypes = [](TypeRegistry& types) { types.Add<Probe>(); }},
             .files = {{"Bad.json", R"({"$type": "AnimatorController", "parameters": {"x": 0}, "states": {"A": )" +
                                        state + "}}"}}});
        EXPECT_THAT([] { Assets::Load<AnimatorController>("Bad"); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Engine
