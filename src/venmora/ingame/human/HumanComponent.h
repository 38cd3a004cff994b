#pragma once

#include "venmora/ingame/movement/MoveComponent.h"

namespace Venmora::Ingame {

// A character that walks: the player or a minion.
struct HumanComponent : IComponent {
    Ref<Animator> animator;

    REFLECT(HumanComponent, IComponent, animator)
};

struct HumanGroup : ComponentGroup<HumanGroup, HumanComponent, MoveComponent> {};

} // namespace Venmora::Ingame
