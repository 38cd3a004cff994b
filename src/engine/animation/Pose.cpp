/*
 * Binds a channel to each field that a controller animates and writes whole poses through them.
 */
#include "engine/animation/Pose.h"

namespace Engine {

Pose::Pose(const AnimatorController& controller, const GameObject& root) {
    for (const AnimatedField& field : controller.Fields()) channels.push_back({{field, root}});
}

void Pose::BeginBlend() {
    for (Channel& channel : channels) channel.binding.BeginBlend();
}

void Pose::Show(const AnimatorController::Motion& motion, float time, float weight) {
    const std::vector<AnimationTrack>& tracks = motion.clip->tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        Channel& channel = channels[motion.fieldOfTrack[i]];
        // The first track on a channel starts from the authored value, so nothing of the last clip
        // remains in it.
        if (!std::exchange(channel.isKeyed, true)) channel.value = channel.binding.Authored();
        tracks[i].Apply(time, channel.value);
    }
    for (Channel& channel : channels) {
        if (!channel.isKeyed && !channel.isDisplaced) continue;
        channel.binding.Write(channel.isKeyed ? channel.value : channel.binding.Authored(), weight);
        // At a weight below 1 the field rests between two values, so the next call must write it
        // again even if its clip has no track for it. Clearing isKeyed readies the channel for
        // that call.
        channel.isDisplaced = std::exchange(channel.isKeyed, false) || weight < 1;
    }
}

} // namespace Engine
