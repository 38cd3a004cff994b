#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Task.h"
#include "engine/scene/Asset.h"
#include "venmora/common/InspectorAttributes.h"
#include "venmora/common/SelectableReference.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/entity/ECSComponentList.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

class ABuildingDefinition;

// What happens at a building between paying for a level and seeing it.
class IConstructEffectPlayer : public Tracked {
public:
    virtual Routine ConstructEffectIE(AGameSystem& calledSystem, BuildingComponent& building) = 0;

    REFLECT(IConstructEffectPlayer, ())
};

// Something that is raised level by level.
struct BuildingComponent : IComponent {
    std::string id; // its key in the save
    int currentLevel = 0;
    Asset<ABuildingDefinition> buildingDefinition;
    Ref<Transform> rendererRoot;        // holds the model of the level
    Ref<Transform> level0sRendererRoot; // shown while nothing is built
    SelectableReference<IConstructEffectPlayer> constructEffect;

    bool isInitCovered = false; // hidden for as long as a block stands in its trigger
    Ref<Collider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler;
    ECSComponentList<HarvestableComponent> coveringHarvestables;

    using Restrict = RestrictViewWhen<&BuildingComponent::isInitCovered>;
    REFLECT(BuildingComponent, IComponent, id, currentLevel, buildingDefinition, rendererRoot, level0sRendererRoot,
            constructEffect, isInitCovered, trigger, triggerEnterHandler)
};

struct ConstructionGroup : ComponentGroup<ConstructionGroup, BuildingComponent> {};

} // namespace Borvale
