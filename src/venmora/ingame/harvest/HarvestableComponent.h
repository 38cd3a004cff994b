#pragma once

#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/entity/ECSComponentList.h"
#include "venmora/ingame/harvest/HarvestableData.h"

namespace Venmora::Ingame {

// A block that can be dug. Every spawn gives it full health.
struct HarvestableComponent : IComponent {
    Ref<Collider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler; // leads from the trigger to the block
    Ref<Transform> viewRoot;                      // the model, which effects scale and turn
    Asset<HarvestableData> data;
    Vector3 healthBarOffset;

    ECSComponentList<HarvesterComponent> currentHarvesters; // those who dig it or wait to
    float prevHealth = 0;                                   // before the last hit
    float currentHealth = 0;
    Ref<CommonBar> healthBar; // empty until it is first dug

    REFLECT(HarvestableComponent, IComponent, trigger, triggerEnterHandler, viewRoot, data, healthBarOffset)
};

struct HarvestableGroup : ComponentGroup<HarvestableGroup, HarvestableComponent> {};

} // namespace Venmora::Ingame
