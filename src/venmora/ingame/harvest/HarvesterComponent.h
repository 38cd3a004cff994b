#pragma once

#include "venmora/common/InspectorAttributes.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/entity/ECSComponentList.h"
#include "venmora/ecs/hub/Forward.h"
#include "venmora/ingame/common/BuffAffectedNumeric.h"

namespace Venmora::Ingame {

class HarvestAnimationHandler;

// Digs blocks, one at a time, a hit for each swing of its animation.
struct HarvesterComponent : IComponent {
    Ref<Animator> animator;                        // optional; has the parameters "Harvesting" and "HarvestSpeed"
    Ref<HarvestAnimationHandler> animationHandler; // without one it hits only when forced to

    // A direct harvester digs what its trigger touches while it stands still. Others are started through the hub.
    bool directlyHarvestable = false;
    float outRangeCheckRadius = 1.5f; // how near the block's trigger must be
    Ref<Collider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler;
    Ref<TriggerExitHandler> triggerExitHandler;

    BuffAffectedNumeric<float> harvestPower{100}; // health taken by a hit
    BuffAffectedNumeric<float> harvestSpeed{1};

    bool isHarvesting = false;
    bool harvestInFrame = false;                          // a swing has landed and waits for the next update
    Ref<EntityComponent> currentHarvestingEC;             // the block; empty while idle
    ECSComponentList<HarvestableComponent> touchedBlocks; // by its trigger

    using CheckRestrict = RestrictViewWhen<&HarvesterComponent::directlyHarvestable>;

    REFLECT(HarvesterComponent, IComponent, animator, animationHandler, directlyHarvestable, outRangeCheckRadius,
            trigger, triggerEnterHandler, triggerExitHandler, harvestPower, harvestSpeed)
};

struct HarvesterGroup : ComponentGroup<HarvesterGroup, HarvesterComponent> {};

} // namespace Venmora::Ingame
