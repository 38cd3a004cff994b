/*
 * Runs the animator controllers of two figure templates inside a harness that registers the game's
 * types plus a hit-counting component. One test visits each state by name; the other drives the
 * parameters and counts the harvest calls.
 */
#include "borvale/flow/BorvaleGame.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Register.h"
#include "support/Harness.h"

namespace Engine {
namespace {

struct HitCounter : Component {
    int hits = 0;

    void OnHarvest() { ++hits; }
    REFLECT(HitCounter, Component, OnHarvest)
};

struct CharacterTest : testing::TestWithParam<std::string> {
    static void RegisterTypes(TypeRegistry& types) {
        Borvale::MakeGame().registerTypes(types);
        types.Add<HitCounter>();
    }

    Harness harness{{.game = {.registerTypes = RegisterTypes}}};
    Animator& animator = Instantiate(Assets::LoadTemplate<Animator>("templates/characters/" + GetParam()));
};

TEST_P(CharacterTest, EveryStatePlaysAndTheActsEndInIdle) {
    for (const auto& [name, state] : animator.controller->states) {
        animator.Play(state.name);
        harness.StepSeconds(4);
        const bool stays = state.transitions.empty();
        // A state without transitions has no way out and must still be playing after four seconds;
        // any other must have found its way back to Idle.
        EXPECT_TRUE(animator.CurrentState().name == (stays ? state.name : "Idle")) << name;
    }
}

TEST_P(CharacterTest, EverySwingHitsOnceEvenWhileTheToolChanges) {
    const HitCounter& counter = animator.gameObject->AddComponent<HitCounter>();
    animator.SetBool("Harvesting", true);
    for (int frame = 0; frame < 330; ++frame) {
        // The id lasts two frames: frames 0 and 1 give 0, 2 and 3 give 1, 4 and 5 give 2, frame 6
        // gives 0 again. It therefore changes in mid-swing, and 10 hits in 330 frames means one
        // per 33.
        animator.SetInteger("MiningAnimationID", frame / 2 % 3);
        harness.Step();
    }
    EXPECT_EQ(counter.hits, 10);
}

INSTANTIATE_TEST_SUITE_P(Figures, CharacterTest, testing::Values("PlayerFigure", "MinionFigure"));

} // namespace
} // namespace Engine
