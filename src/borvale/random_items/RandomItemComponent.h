#pragma once

#include "engine/scene/Asset.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/entity/IComponent.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

class RandomItemAnimator;

// A present that floats in the field until it is claimed.
struct RandomItemComponent : IComponent {
    Asset<RandomItem> data;
    Ref<Collider> collider;
    Ref<TriggerEnterHandler> triggerEnter;
    Ref<TriggerExitHandler> triggerExit;
    Ref<RandomItemAnimator> animator;
    Vector3 uiShowOffset; // from the item to the foot of its claim view

    REFLECT(RandomItemComponent, IComponent, data, collider, triggerEnter, triggerExit, animator, uiShowOffset)
};

struct RandomItemGroup : ComponentGroup<RandomItemGroup, RandomItemComponent> {};

} // namespace Borvale
