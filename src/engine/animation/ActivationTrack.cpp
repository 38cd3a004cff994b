/*
 * Supplies the mixer that switches a track's object on and off by the weights of its clips.
 */
#include "engine/animation/ActivationTrack.h"

#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

class ActivationMixer : public TrackMixer {
    void ProcessFrame(std::span<const ClipInput> inputs, GameObject& target) override {
        // One clip with a weight above 0 is enough; with no inputs any_of is false and the object
        // goes inactive.
        target.SetActive(std::ranges::any_of(inputs, [](const ClipInput& input) { return input.weight > 0; }));
    }
};

} // namespace

std::unique_ptr<TrackMixer> ActivationTrack::CreateMixer() const {
    return std::make_unique<ActivationMixer>();
}

} // namespace Engine
