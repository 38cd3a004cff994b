/*
 * Plays a timeline with a custom track and an activation track, and checks poses at chosen times.
 * The track hands its clips to a mixer, which turns the weights and progress it receives each
 * frame into a position. That makes both readable from one vector: x for progress, y for blended
 * height.
 */
#include "engine/animation/PlayableDirector.h"
#include "engine/scene/Register.h"
#include "support/Harness.h"

namespace Engine {
namespace {

struct LiftClip : TimelineClip {
    float height = 0;
    REFLECT(LiftClip, TimelineClip, height)
};

// Sets y to the blend of the clips' heights, and x to the sum of their progress.
struct LiftMixer : TrackMixer {
    // Matched to the inputs by index, so the order must stay that of the track.
    std::vector<LiftClip> clips;
    // Remembered because OnGraphStop is given no target. It is still null if no frame was
    // processed.
    Ref<Transform> lifted;

    void ProcessFrame(std::span<const ClipInput> inputs, GameObject& target) override {
        Vector3 sum;
        for (size_t i = 0; i < inputs.size(); ++i)
            sum += Vector3(inputs[i].normalizedTime, inputs[i].weight * clips[i].height, 0);
        lifted = target.transform;
        lifted->SetPosition(sum);
    }
    void OnGraphStop() override {
        if (lifted) lifted->SetPosition({});
    }
};

struct LiftTrack : TrackOf<LiftClip> {
    std::unique_ptr<TrackMixer> CreateMixer() const override {
        auto mixer = std::make_unique<LiftMixer>();
        mixer->clips = clips;
        return mixer;
    }
};

TEST(Timeline, ADirectorBlendsACustomTrackActivatesObjectsAndHoldsItsEnd) {
    // The story names LiftTrack in "$type", so the type has to be registered before the template
    // loads.
    Harness harness({.game = {.registerTypes = [](TypeRegistry& types) { types.Add<LiftTrack>(); }},
                     .step = 0.25,
                     .files = {{"Story.json", R"({"children": {"Plane": {}, "Smoke": {}}, "components": {
        "PlayableDirector": {"enabled": false, "timeline": {"tracks": [
            {"$type": "LiftTrack", "target": "Plane",
             "clips": [{"duration": 2, "easeIn": 1, "height": 4}, {"start": 1, "duration": 2, "height": 8}]},
            {"$type": "ActivationTrack", "target": "Smoke", "clips": [{"start": 1, "duration": 1}]}]}}}})"}}});
    PlayableDirector& director = Instantiate(Assets::LoadTemplate<PlayableDirector>("Story"));
    const Transform& plane = *director.gameObject->Find("Plane")->transform;
    const GameObject& smoke = *director.gameObject->Find("Smoke");
    // The director is still disabled, so this second must not count towards its time.
    harness.Step(4);

    director.SetEnabled(true);
    harness.Step(2);
    // At 0.5 s the first clip is a quarter through its 2 s and half eased in: 0.5 * 4 = 2.
    EXPECT_THAT(plane.Position(), IsNear(Vector3(0.25f, 2, 0)));
    EXPECT_FALSE(smoke.IsActiveSelf());
    harness.Step(4);
    // At 1.5 s the clips overlap from 1 to 2 and weigh half each: 2 + 4 = 6. Their progress is
    // 0.75 + 0.25 = 1.
    EXPECT_THAT(plane.Position(), IsNear(Vector3(1, 6, 0)));
    EXPECT_TRUE(smoke.IsActiveSelf());
    harness.Step(20);
    // Far past the end, both clips count as complete, but the second alone has weight.
    EXPECT_THAT(plane.Position(), IsNear(Vector3(2, 8, 0)));
    EXPECT_FALSE(smoke.IsActiveSelf());
    EXPECT_EQ(director.CurrentTime(), 3);
    EXPECT_EQ(director.Duration(), 3);

    director.SetEnabled(false);
    // No step is needed: disabling stops the graph at once, and the mixer puts the plane back.
    EXPECT_EQ(plane.Position(), Vector3());
}

} // namespace
} // namespace Engine
