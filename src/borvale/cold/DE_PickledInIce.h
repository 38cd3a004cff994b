#pragma once

#include "engine/animation/Animator.h"
#include "venmora/ingame/combat/ADeadEffectAttribute.h"
#include "venmora/ingame/human/HumanComponent.h"

namespace Borvale {

class PickledInIceEffect;

// The character ices over as it weakens, and in death freezes in its pose.
class DE_PickledInIce : public ADeadEffectAttribute {
public:
    void PlayDeadEffect(Entity& entity, AGameSystem&) override {
        entity.Get<HumanComponent>().animator->speed = 0;
        entity.Get<MoveComponent>().enable = false;
    }

    Ref<PickledInIceEffect> effectInstance;
    bool isFrozen = false;
};

} // namespace Borvale
