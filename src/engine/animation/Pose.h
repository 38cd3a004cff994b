#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/FieldBinding.h"

namespace Engine {

// All the fields that a controller animates below one object.
class Pose {
public:
    Pose(const AnimatorController& controller, const GameObject& root);

    void BeginBlend();
    // Writes the clip's values at that time, and the authored ones to whatever else an earlier call has changed.
    // A weight below 1 blends from where BeginBlend found the fields.
    void Show(const AnimatorController::Motion& motion, float time, float weight);

private:
    struct Channel {
        FieldBinding binding;
        AnimatedValue value;
        bool isKeyed = false;     // by the clip being shown
        bool isDisplaced = false; // from its authored value
    };

    std::vector<Channel> channels;
};

} // namespace Engine
