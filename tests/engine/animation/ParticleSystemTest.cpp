/*
 * Runs particle effects from JSON templates through a harness with a fixed step, then checks
 * counts, bounds and lifetime against sums done by hand. Each test builds its own Effect, which
 * starts the engine before it instantiates the template.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/scene/Assets.h"
#include "support/Harness.h"

namespace Engine {
namespace {

// An effect made from that template, at ten frames a second.
struct Effect : Harness {
    explicit Effect(const std::string& json, bool graphics = true)
        : Harness({.step = 0.1, .graphics = graphics, .files = {{"Effect.json", json}}}) {}

    // Initialized after the Harness base, which must first provide Effect.json. The Ref turns
    // false once the system is destroyed, which the last test relies on.
    Ref<ParticleSystem> system = Instantiate(Assets::LoadTemplate<ParticleSystem>("Effect"));
};

TEST(ParticleSystem, BurstsAndRateFollowTheCycleUntilItIsStopped) {
    Effect effect(R"({"components": {"ParticleSystem": {"delay": 0.25, "duration": 1, "loop": true, "rate": 2,
                      "bursts": [10, {"count": 100, "time": 0.5}], "lifetime": 5}}})");
    // At 0.8 s the cycle is 0.55 s old: bursts of 10 and 100, plus one particle from 2 * 0.55. At
    // 1.3 s it has looped: 10 more from the first burst, and the rate has reached two. A lifetime
    // of 5 lets none die meanwhile.
    for (const auto [frames, count] : {std::pair{2, 0u}, {1, 10u}, {5, 111u}, {5, 122u}}) {
        effect.Step(frames);
        EXPECT_EQ(effect.system->Particles().size(), count);
    }
    effect.system->Stop();
    effect.Step(10);
    EXPECT_FALSE(effect.system->IsPlaying());
    EXPECT_EQ(effect.system->Particles().size(), 122u);

    // Deactivating drops the old particles and restarts the delay, so 0.3 s later just the first
    // burst is there.
    effect.system->gameObject->SetActive(false);
    effect.system->gameObject->SetActive(true);
    effect.Step(3);
    EXPECT_EQ(effect.system->Particles().size(), 10u);
}

TEST(ParticleSystem, OnlyLocalParticlesMoveAlongWithTheirObject) {
    for (const std::string worldSpace : {"true", "false"}) {
        Effect effect(R"({"position": [5, 0, 0], "rotation": [90, 0, 0], "components": {"ParticleSystem":
                          {"bursts": [1], "spread": 0, "speed": 10, "size": 2, "worldSpace": )" +
                      worldSpace + "}}}");
        // The particle must be born at x 5 before the object moves. Five steps at speed 10 then
        // carry it 5 units along z.
        effect.Step();
        effect.system->transform->SetPosition({50, 0, 0});
        effect.Step(4);
        const Bounds bounds = effect.system->WorldBounds();
        EXPECT_THAT(bounds.Center(), IsNear(Vector3(worldSpace == "true" ? 5 : 50, 0, 5)));
    }
}

TEST(ParticleSystem, AnEffectEndsWithItsLastChildWhetherOrNotItIsDrawn) {
    std::vector<std::pair<int, float>> outcomes;
    for (const bool graphics : {true, false}) {
        Effect effect(R"({"components": {"ParticleSystem": {"bursts": [5], "lifetime": 0.2, "whenDone": "Destroy"}},
                          "children": {"Smoke": {"components": {"ParticleSystem":
                              {"delay": 0.55, "bursts": [5], "lifetime": [0.3, 0.95]}}}}})",
                      graphics);
        int frames = 0;
        for (; effect.system && frames < 100; ++frames) effect.Step();
        // The next random number matches between the runs only if both drew equally many, so an
        // undrawn effect must not shift the shared sequence.
        outcomes.emplace_back(frames, Random::Value());
    }
    // The child can last until 0.55 + 0.95 = 1.5 s, about 15 frames, long after the parent's own
    // particles are gone.
    EXPECT_NEAR(outcomes[0].first, 16, 1);
    EXPECT_EQ(outcomes[0], outcomes[1]);
}

} // namespace
} // namespace Engine
