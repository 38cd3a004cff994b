#pragma once

// What a kind of block can be given to decide who digs it and what happens then. A plug-in belongs to the kind, so all
// its blocks share it.

#include "engine/base/Tracked.h"
#include "engine/reflect/Reflect.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::Ingame {

class HarvestSystem;

class IHarvestableChecker : public Tracked {
public:
    virtual bool CanHarvest(HarvestSystem& system, HarvesterComponent& harvester, HarvestableComponent& block) = 0;

    REFLECT(IHarvestableChecker, ())
};

class IHarvestableCBBase : public Tracked {
public:
    virtual void OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent& harvester,
                                          HarvestableComponent& block) = 0;

    REFLECT(IHarvestableCBBase, ())
};

// For a scene component on a spawned effect that needs the entity world.
class IVFXRequireECSInitialize {
public:
    virtual ~IVFXRequireECSInitialize() = default;
    virtual void Initialize(AGameSystem& calledSystem, Entity& entity) = 0;
};

} // namespace Venmora::Ingame
