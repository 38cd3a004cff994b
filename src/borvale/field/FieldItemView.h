#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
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
    Template<EntityComponent> collectEffect; // optional, like the sound
    Asset<AudioClip> collectSound;

    REFLECT(FieldItemView, Component, animator, rendererOne, collectEffect, collectSound)
};

} // namespace Borvale
