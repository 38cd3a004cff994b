#pragma once

#include "borvale/data/components/BuildingComponent.h"
#include "engine/scene/Template.h"

namespace Borvale {

class MiningToolView;

enum class ConstructAnimationID { Repairing };

// The helpers that a level asked for walk to the building, hammer away at it and come back.
class ConstructEffect_Common : public IConstructEffectPlayer {
public:
    Routine ConstructEffectIE(AGameSystem& calledSystem, BuildingComponent& building) override;

    ConstructAnimationID animationID = ConstructAnimationID::Repairing;
    Template<MiningToolView> rightHandToolPrefab; // optional

    REFLECT(ConstructEffect_Common, IConstructEffectPlayer, animationID, rightHandToolPrefab)

private:
    struct Crew;

    Routine RepairIE(std::shared_ptr<const Crew> crew, Entity& helper) const;
    void ShowHandTool(Entity& helper) const;
};

} // namespace Borvale
