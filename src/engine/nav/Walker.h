#pragma once

#include "engine/base/Math.h"

#include <span>

namespace Engine {

// An agent as the crowd sees it during one frame. All vectors but the position are level.
struct Walker {
    Vector3 position;
    Vector3 direction; // along its path
    Vector3 goal;
    float remainingDistance = 0;

    float speed = 0;
    float acceleration = 0;
    float stoppingDistance = 0;
    float radius = 0;
    bool avoidsOthers = false;

    // Kept from frame to frame.
    Vector3 velocity;
    bool isResting = true;

    // The outcome: how far it wants to move in this frame.
    Vector3 step;
};

// Steers the walkers along their paths and round each other. They are soft, so that none can block a corridor, and
// those who share a goal gather behind the first to arrive instead of fighting for it.
void Steer(std::span<Walker* const> crowd, float deltaTime);

} // namespace Engine
