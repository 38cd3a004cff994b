#pragma once

// The callbacks with which a block answers a hit.

#include "engine/base/AnimationCurve.h"
#include "engine/scene/Template.h"
#include "venmora/ingame/harvest/HarvestPlugins.h"

namespace Venmora::Ingame {

// Swells or squashes the model of a block that survives the hit.
class HarvestableCB_Emphasis : public IHarvestableCBBase {
public:
    void OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent&, HarvestableComponent& block) override;

    float emphasisDuration = 0;
    float emphasisScale = 1;
    AnimationCurve emphasisCurve; // 0 is the normal size, 1 is emphasisScale

    REFLECT(HarvestableCB_Emphasis, IHarvestableCBBase, emphasisDuration, emphasisScale, emphasisCurve)

private:
    Routine Emphasise(Ref<Transform> view) const;
};

// Rocks the model of a block that survives the hit.
class HarvestableCB_Shake : public IHarvestableCBBase {
public:
    void OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent& harvester,
                                  HarvestableComponent& block) override;

    float shakeAngleMax = 0;
    float shakeDuration = 0;
    bool crossMode = false;    // towards and away from the harvester, instead of from side to side
    AnimationCurve shakeCurve; // 0 and 1 are the two extremes, 0.5 is upright

    REFLECT(HarvestableCB_Shake, IHarvestableCBBase, shakeAngleMax, shakeDuration, crossMode, shakeCurve)

private:
    Routine Shake(Ref<Transform> view, Vector3 shaker) const;
};

// Spawns a pooled effect at the block.
class HarvestableCB_PlayVFX : public IHarvestableCBBase {
public:
    void OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent&, HarvestableComponent& block) override;

    Template<EntityComponent> vfxPrefab;
    Vector3 spawnPosOffset;

    REFLECT(HarvestableCB_PlayVFX, IHarvestableCBBase, vfxPrefab, spawnPosOffset)
};

} // namespace Venmora::Ingame
