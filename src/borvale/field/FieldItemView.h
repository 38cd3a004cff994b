#pragma once

#include "engine/animation/Animator.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// The look of a pick-up. One that is held in a block keeps still until it comes free.
class FieldItemView : public Component {
public:
    void OnSpawnedEntity() const {
        if (animator) animator->SetEnabled(true);
    }

    Ref<Animator> animator; // optional
    Ref<Renderer> rendererOne;

    REFLECT(FieldItemView, Component, animator, rendererOne)
};

} // namespace Borvale
