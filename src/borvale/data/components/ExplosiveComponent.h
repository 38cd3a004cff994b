#pragma once

#include "engine/scene/Template.h"
#include "venmora/ecs/entity/IComponent.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class BoxCollider;
} // namespace Engine

namespace Borvale {

class ExplosiveModelAnimator;

// A charge that breaks every block in a box about it.
struct ExplosiveComponent : IComponent {
    float radius = 0; // the length of the box's edges
    float delayToExplode = 0;
    Ref<TriggerEnterHandler> triggerEnter;
    Ref<BoxCollider> collider;
    Ref<GameObject> model;
    Ref<ExplosiveModelAnimator> modelAnimator;
    Ref<GameObject> vfxExplosiveRadius;
    Template<> vfxExplosionPrefab;

    std::vector<Entity*> entitiesToAttack;

    REFLECT(ExplosiveComponent, IComponent, radius, delayToExplode, triggerEnter, collider, model, modelAnimator,
            vfxExplosiveRadius, vfxExplosionPrefab)
};

} // namespace Borvale
