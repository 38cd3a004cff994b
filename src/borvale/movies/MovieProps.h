#pragma once

#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

#include <vector>

namespace Borvale {

// The airplane that stands in for the built one in the ending.
class MovieProp_AirPlane : public Component {
public:
    Ref<Animator> animator; // "RotateSpeed" turns the propeller
    Ref<Rigidbody> rb;      // kinematic until take-off
    Ref<Transform> playerGetonStartPos;
    Ref<Transform> playerAnimation1EndPos; // where the climb ends
    Ref<Transform> playerSittingPos;
    std::vector<Ref<Renderer>> renderers;

    REFLECT(MovieProp_AirPlane, Component, animator, rb, playerGetonStartPos, playerAnimation1EndPos, playerSittingPos,
            renderers)
};

class MovieProp_Player : public Component {
public:
    std::vector<Ref<Renderer>> renderers;

    REFLECT(MovieProp_Player, Component, renderers)
};

} // namespace Borvale
