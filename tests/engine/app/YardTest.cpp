/*
 * Plays a short session of the Yard scene from start to end and compares the outcomes of repeated
 * runs. Runner turns pointer input into velocity, sends the dog after itself and reacts to the
 * button, which ties input, physics, navigation, animation, particles and audio together. PlayYard
 * drives it through the harness and returns what must be reproducible.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "support/Harness.h"

namespace Engine {
namespace {

// Runs the way the finger drags. The button takes a crate away and starts a throw, whose event celebrates.
struct Runner : Component {
    Ref<NavMeshAgent> dog;
    Ref<NavMeshSurface> surface;
    Ref<GameObject> gate;
    Ref<Button> button;
    int throws = 0;

    void Start() override {
        surface->BuildNavMesh();
        button->onClick.Subscribe(this, [this] {
            // The gate goes before the mesh update starts, so that the update finds the way open.
            // The update is a routine and may take several frames.
            gate->SetActive(false);
            StartRoutine(surface->UpdateNavMesh());
            gameObject->RequireComponent<Animator>().Play("ThrowIn");
        });
    }

    void Update() override {
        const Vector2 drag = Input::Pointers().empty() ? Vector2() : Normalized(Input::Pointers().front().delta);
        // Normalizing makes the speed 7 however fast the finger moves; with no pointer down the
        // runner stops.
        gameObject->RequireComponent<Rigidbody>().velocity = Vector3(drag.x, 0, drag.y) * 7.0f;
        dog->SetDestination(transform->Position());
    }

    void OnThrown() {
        ++throws;
        gameObject->RequireComponent<ParticleSystem>().Play();
        gameObject->RequireComponent<AudioSource>().Play();
    }

    REFLECT(Runner, Component, dog, surface, gate, button, OnThrown)
};

struct Outcome {
    Vector3 runner;
    Vector3 dog;
    std::vector<uint8_t> picture;
};

Outcome PlayYard(bool graphics) {
    Harness app({.game = {.registerTypes = [](TypeRegistry& types) { types.Add<Runner>(); }, .firstScene = "Yard"},
                 .graphics = graphics});
    Runner& runner = *Ref(Scenes::FindComponent<Runner>());
    const Transform& dog = *runner.dog->transform;
    app.Step(5);

    // Pressed against the crates at 45 degrees, it keeps its whole speed along them, past three seams.
    app.Drag({100, 400}, {400, 700}, 120);
    // The drag lasts 2 s, of which x gets 7 * sqrt(0.5), about 4.95 a second: from -6 to about
    // 3.9. The crates hold z at -2.1.
    EXPECT_THAT(runner.transform->Position(), IsNear(Vector3(-6 + 2 * 7 * std::sqrt(0.5f), 0, -2.1f), 0.15f));
    // The dog is still on the far side of the crates, as the gate is closed.
    EXPECT_GT(dog.Position().z, 1.5f);

    app.Tap(*runner.button->gameObject);
    EXPECT_TRUE(app.StepUntil([&] { return runner.throws == 1; }));
    app.Step(20);
    EXPECT_TRUE(runner.gameObject->RequireComponent<AudioSource>().IsPlaying());
    // Without graphics the system keeps no particles, although the rest of the game must go on
    // alike.
    EXPECT_EQ(runner.gameObject->RequireComponent<ParticleSystem>().Particles().empty(), !graphics);
    const Image picture = graphics ? app.CaptureFrame() : Image();

    app.StepSeconds(4);
    // With the gate gone, the dog has found its way to the runner.
    EXPECT_THAT(dog.Position(), IsNear(runner.transform->Position(), 2.7f));
    EXPECT_EQ(runner.throws, 1);
    return {runner.transform->Position(), dog.Position(), picture.bytes};
}

TEST(Yard, EveryServiceWorksTogetherAndEachRunEndsTheSame) {
    const Outcome first = PlayYard(true);
    const Outcome second = PlayYard(true);
    const Outcome undrawn = PlayYard(false);
    for (const Outcome* other : {&second, &undrawn}) {
        // Compared exactly, not nearly: the smallest drift between runs counts as a failure.
        EXPECT_EQ(other->runner, first.runner);
        EXPECT_EQ(other->dog, first.dog);
    }
    // The undrawn run has an empty picture, so just the two drawn ones are compared.
    EXPECT_TRUE(second.picture == first.picture);
}

} // namespace
} // namespace Engine
