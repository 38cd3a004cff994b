/*
 * Drives a whole engine frame by frame to check the life of components, the copying of templates,
 * scene loading and the release and reading of assets. Probe adds a word to a log in Statics for
 * its life cycle calls, and TakeCalls reads that log as one string, so a single comparison covers
 * both the calls and their order. Start registers Probe and Tuning, which lets the JSON texts name
 * them. Each test makes its Harness before it creates objects or loads assets.
 */
#include "engine/base/Statics.h"
#include "engine/base/Waits.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "support/Harness.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Calls : std::string {};

// Leaves the log empty, so the next call returns only what was noted in between.
std::string TakeCalls() {
    return std::exchange<std::string>(Statics::Get<Calls>(), {});
}

// Tuning holds a Template of Probe and Probe an Asset of Tuning, so one has to be declared ahead.
struct Probe;

struct Tuning : DataAsset {
    Color color;
    Asset<Tuning> other;
    Template<Probe> spawn;
    REFLECT(Tuning, DataAsset, color, other, spawn)
};

struct Probe : Component {
    int number = 0;
    Ref<Transform> hand;
    Asset<Tuning> tuning;
    std::function<void()> onUpdate;
    REFLECT(Probe, Component, number, hand, tuning)

    static void Note(std::string_view call) { Statics::Get<Calls>().append(call).append(" "); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { onUpdate ? onUpdate() : Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Harness Start(std::map<std::string, std::string> files = {}) {
    return Harness(
        {.game = {.registerTypes = [](TypeRegistry& types) { types.Add<Probe, Tuning>(); }}, .files = files});
}

// Giant includes Figure, raises number from 1 to 2 and moves the hand by its path. The arm turns
// 90 degrees about y and doubles its children, so a hand at z 3 ends up at x 3 * 2 = 6. The
// references form a ring: a names b, b names a and Giant, and Giant's probe names a.
const std::map<std::string, std::string> Figures = {
    {"Figure.json", R"({"components": {"Probe": {"number": 1, "hand": "Arm/Hand", "tuning": "Tunings#a"}},
                        "children": {"Arm": {"rotation": [0, 90, 0], "scale": 2,
                                             "children": {"Hand": {"position": [0, 0, 1]}}}}})"},
    {"Giant.json", R"({"include": "Figure", "layer": "Block", "components": {"Probe": {"number": 2}},
                       "children": {"Arm/Hand": {"position": [0, 0, 3]}}})"},
    {"Tunings.json", R"({"$type": "Tuning", "$assets": {"a": {"color": "black", "other": "Tunings#b"},
                                                        "b": {"other": "Tunings#a", "spawn": "Giant"}, "c": {}}})"},
    {"scenes/Field.json", R"({"children": {"One": {"include": "Giant", "position": [10, 0, 0]}}})"},
};

TEST(Scene, AComponentHearsOfItsWholeLife) {
    Harness app = Start();
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    const Ref<Probe> probe = GameObject::Create("Child", parent.transform).AddComponent<Probe>();
    app.Step();
    EXPECT_EQ(TakeCalls(), "");

    parent.SetActive(true);
    app.Step(2);
    EXPECT_EQ(TakeCalls(), "awake enable start update update ");
    probe->SetEnabled(false);
    app.Step();
    probe->SetEnabled(true);
    // Destruction waits for the frame: the reference still holds, the probe gets one more update,
    // and only then come disable and destroy.
    parent.Destroy();
    EXPECT_TRUE(probe);
    app.Step();
    EXPECT_EQ(TakeCalls(), "disable enable update disable destroy ");
    EXPECT_FALSE(probe);
}

TEST(Scene, ARoutineStopsForGoodWhenItsObjectIsDeactivated) {
    Harness app = Start();
    Probe& probe = GameObject::Create("Runner").AddComponent<Probe>();
    int steps = 0;
    // The condition is never true, so the routine can end only by being stopped. If it resumed on
    // reactivation, the last two frames would raise the count above 3.
    probe.StartRoutine(WaitUntil([&] { return ++steps < 0; }));
    app.Step(2);
    probe.gameObject->SetActive(false);
    probe.gameObject->SetActive(true);
    app.Step(2);
    EXPECT_EQ(steps, 3);
}

TEST(Scene, AFaultInACallbackIsLoggedAndTheNextFrameRuns) {
    Harness app = Start();
    const Ref<GameObject> gone = GameObject::Create("Gone");
    gone->Destroy();
    app.Step();
    int frames = 0;
    GameObject::Create("A").AddComponent<Probe>().onUpdate = [&] { gone->SetActive(true); };
    GameObject::Create("B").AddComponent<Probe>().onUpdate = [] { std::vector<int>().at(0) = 1; };
    GameObject::Create("C").AddComponent<Probe>().onUpdate = [&] { ++frames; };
    app.Step(2);
    EXPECT_EQ(frames, 2);
    // Each of the two frames logs the fault of A and then that of B, which makes four, while C
    // still runs after both. The second text comes from the standard library's exception.
    const auto wasDestroyed = HasSubstr("destroyed");
    const auto outside = HasSubstr("range");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(wasDestroyed, outside, wasDestroyed, outside));
}

TEST(Scene, ACopyOfATemplateHasItsOverridesAndPointsIntoItself) {
    Harness app = Start(Figures);
    const auto giant = Assets::LoadTemplate<Probe>("Giant");
    Probe& first = Instantiate(giant);
    Probe& second = Instantiate(giant);
    second.transform->SetPosition({0, 5, 0});

    EXPECT_EQ(first.number, 2);
    EXPECT_EQ(first.gameObject->layer.number, 9);
    EXPECT_THAT(first.hand->Position(), IsNear(Vector3(6, 0, 0)));
    EXPECT_THAT(second.hand->Position(), IsNear(Vector3(6, 5, 0)));
    EXPECT_EQ(first.tuning->color, Color::Black());
    EXPECT_EQ(first.tuning->other->spawn, giant);

    // Reparenting keeps the world pose: (6, 0, 0) under a parent at (0, 5, 0) becomes (6, -5, 0).
    // The hand now hangs under second, so putting second under the hand would close a loop.
    first.hand->SetParent(second.transform);
    EXPECT_THAT(first.hand->LocalPosition(), IsNear(Vector3(6, -5, 0)));
    EXPECT_THAT(first.hand->Forward(), IsNear(Axis::Right));
    EXPECT_THROW(second.transform->SetParent(first.hand.Get()), Error);
}

TEST(Scene, LoadingReplacesEverythingThatIsNotKept) {
    Harness app = Start(Figures);
    const Ref<GameObject> kept = GameObject::Create("Kept");
    const Ref<GameObject> dropped = GameObject::Create("Dropped");
    Scenes::KeepAcrossLoads(*kept);
    // A load that fails must leave the present objects alone, even those not kept.
    app.Run(Scenes::LoadAsync("Missing"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("scenes/Missing")));
    EXPECT_TRUE(dropped);

    app.Run(Scenes::LoadAsync("Field"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Scenes::Active().Name(), "Field");
    EXPECT_THAT(Scenes::FindComponent<Probe>()->hand->Position(), IsNear(Vector3(16, 0, 0)));
}

TEST(Assets, OnlyUnusedOnesAreReleased) {
    Harness app = Start(Figures);
    const Asset<Tuning> held = Assets::Load<Tuning>("Tunings#a");
    // The Asset returned here ends with the statement, and a Ref does not keep its target. So #c
    // is released while #a, from the same file, stays.
    const Ref<Tuning> unused = *Assets::Load<Tuning>("Tunings#c");
    EXPECT_TRUE(unused);
    Assets::ReleaseUnused();
    EXPECT_FALSE(unused);
    EXPECT_EQ(Assets::Load<Tuning>("Tunings#a"), held);
}

TEST(Assets, AResourceIsFoundByItsNameAloneOrNotAtAll) {
    Harness app = Start(
        {{"resources/Tint.json", R"({"$type": "Tuning", "color": "black"})"}, {"Tint.json", R"({"$type": "Tuning"})"}});
    // The name is looked up under resources/, and the black colour tells that file from the other
    // Tint.json. A missing name and a wrong type both give an empty handle instead of an error.
    const Asset<Tuning> tint = Assets::LoadResource<Tuning>("Tint");
    EXPECT_EQ(tint, Assets::Load<Tuning>("resources/Tint"));
    EXPECT_EQ(tint->color, Color::Black());
    EXPECT_FALSE(Assets::LoadResource<Tuning>("Tunings"));
    EXPECT_FALSE(Assets::LoadResource<ObjectTemplate>("Tint"));
}

TEST(Assets, ABrokenFileIsAnErrorThatNamesTheFileAndTheMember) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Probe": {"numbr": 1}}})", "Bad.json: components.Probe.numbr: Probe has no such field"},
        {R"({"components": {"Probe": {"number": 1.5}}})", "components.Probe.number: expected a whole number"},
        {R"({"children": {"A": {"components": {"Prob": {}}}}})", "children.A.components.Prob: unknown type"},
        {R"({"components": {"Probe": {"hand": "Nowhere"}}})", "components.Probe.hand: there is no object"},
        {R"({"components": {"Probe": {"tuning": "Bad"}}})", "components.Probe.tuning: expected a"},
        {R"({"$type": "Tuning", "other": "Nothing"})", "Bad.json: other: there is no asset \"Nothing\""},
        {R"({"$type": "Tuning", "other": {"color": "mauve"}})", "other.color: the palette has no colour"},
        {R"({"include": "Bad"})", "Bad.json: include: \"Bad\" includes itself"},
        {"{\n\"tag\": ", "Bad.json: parse error at line 2"},
    };
    for (const auto& [text, message] : cases) {
        Harness app = Start({{"Bad.json", text}});
        // Twice, because nothing half loaded may stay behind.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT([] { Assets::Load<DataAsset>("Bad"); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Engine
