/*
 * Creates the mixer that plays a MoveTrack. On each frame it sums what the clips contribute and
 * applies the sum to the pose held since the first frame. Stopping the graph writes that pose back
 * and forgets it.
 */
#include "borvale/movies/MoveTrack.h"

#include "engine/scene/GameObject.h"

#include <optional>

namespace Borvale {

namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

class MoveMixer : public TrackMixer {
public:
    // Copies only the MoveBehaviour part of each clip, in track order; later edits to the track do
    // not reach this mixer.
    explicit MoveMixer(const std::vector<MoveClip>& clips) : behaviours(clips.begin(), clips.end()) {}

    void ProcessFrame(std::span<const ClipInput> inputs, GameObject& object) override {
        // Without clips there is no first one to take a start pose from.
        if (behaviours.empty()) return;
        target = object.transform;
        // Taken once per run. Reading the object again on later frames would add the movement to
        // itself.
        if (!initial) initial = StartPose(behaviours.front());

        // What no clip changes is left to others.
        constexpr float Nothing = 1e-10f;
        constexpr float Unturned = 0.999999f;
        const Pose sum = Sum(inputs);
        if (SqrLength(sum.position) >= Nothing) target->SetPosition(initial->position + sum.position);
        // w is the cosine of half the angle, so turns below about 0.16 degrees are not written.
        if (sum.rotation.w <= Unturned) target->SetRotation(sum.rotation * initial->rotation);
        if (SqrLength(sum.scale) >= Nothing) target->SetLocalScale(initial->scale + sum.scale);
    }

    void OnGraphStop() override {
        // Emptied as it is read, so a second stop does nothing and the next run takes a new start
        // pose.
        const std::optional<Pose> pose = std::exchange(initial, {});
        if (!target || !pose) return;
        target->SetLocalPosition(pose->position);
        target->SetLocalRotation(pose->rotation);
        target->SetLocalScale(pose->scale);
    }

private:
    Pose StartPose(const MoveBehaviour& first) const {
        return {first.isChangePos ? first.startPos : target->Position(),
                first.isChangeRot ? first.startRot : target->Rotation(),
                first.isChangeScale ? first.startScale : target->LocalScale()};
    }

    Pose Sum(std::span<const ClipInput> inputs) const {
        Pose sum;
        for (size_t i = 0; i < inputs.size(); ++i) {
            // Inputs and behaviours are matched by index, so there must be no more inputs than
            // clips.
            const MoveBehaviour& clip = behaviours[i];
            const float progress = clip.curve.Evaluate(inputs[i].normalizedTime);
            const float reach = clip.endHalfMode ? 2 : 1;
            // From 1 to 3 at progress 0.5 adds 1; with endHalfMode the end counts as 6 and 2.5 is
            // added. The clip's weight plays no part here.
            if (clip.isChangePos) sum.position += (reach * clip.endPos - clip.startPos) * Clamp01(progress);
            if (clip.isChangeRot)
                sum.rotation = SlerpUnclamped(clip.startRot, clip.endRot, inputs[i].weight * progress) * sum.rotation;
            if (clip.isChangeScale) sum.scale += Lerp(clip.startScale, reach * clip.endScale, progress);
        }
        return sum;
    }

    std::vector<MoveBehaviour> behaviours;
    Ref<Transform> target;
    std::optional<Pose> initial;
};

} // namespace

std::unique_ptr<TrackMixer> MoveTrack::CreateMixer() const {
    return std::make_unique<MoveMixer>(clips);
}

} // namespace Borvale
