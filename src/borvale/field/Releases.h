#pragma once

// The ways in which sealed things come out of their blocks.

#include "borvale/data/components/SealedInBlockTargetComponent.h"
#include "borvale/field/IReleaseSealedEntitySaveable.h"
#include "engine/base/AnimationCurve.h"
#include "venmora/ecs/hub/GameEvent.h"

namespace Borvale {

// A pick-up leaps out of the sealed object and hovers where the block stood.
class RSE_FieldItem : public AReleaseSealedEntityAttribute, public IReleaseSealedEntitySaveable {
public:
    // A pick-up without an id takes the sealed object's, so that copies of one template are saved apart.
    void OnSpawnedEntity(AGameSystem& calledSystem, SealedInBlockTargetComponent& target) override;
    void OnBrokenSealingBlock(AGameSystem& calledSystem, SealedInBlockTargetComponent& target) override;
    void OnLoadedSaveData(AGameSystem& calledSystem, SealedInBlockTargetComponent& target,
                          const BorvaleSaveData::SealedInBlockTargetData& saveData) override;

    Ref<EntityComponent> fieldItemEC;
    AnimationCurve appearAnimationYCurve; // the share of the leap's height, over its progress

    REFLECT(RSE_FieldItem, AReleaseSealedEntityAttribute, fieldItemEC, appearAnimationYCurve)

private:
    Routine Leap(GameEvent& gameEvent, Entity& sealed) const;
    Entity& Reveal() const;
};

// A minion shakes off the ice, cheers and joins the player.
class RSE_Minion : public AReleaseSealedEntityAttribute {
public:
    static constexpr float RELEASE_ANIMATION_TIME = 4;

    void OnSpawnedEntity(AGameSystem& calledSystem, SealedInBlockTargetComponent& target) override;
    void OnBrokenSealingBlock(AGameSystem& calledSystem, SealedInBlockTargetComponent& target) override;

    Ref<EntityComponent> sealedMinionEC;
    float cheerTime = 0; // seconds after the release; its sound and its effect are both optional
    Asset<AudioClip> cheerSound;
    Ref<ParticleSystem> cheerEffect;

    REFLECT(RSE_Minion, AReleaseSealedEntityAttribute, sealedMinionEC, cheerTime, cheerSound, cheerEffect)

private:
    void Cheer(const GameEvent& gameEvent) const;
    void Join(const AGameSystem& calledSystem, Entity& sealed) const;
};

// The sealed entity is itself a pick-up with a body, and drops out.
class RSE_Screw : public AReleaseSealedEntityAttribute {
public:
    void OnSpawnedEntity(AGameSystem& calledSystem, SealedInBlockTargetComponent& target) override;
    void OnBrokenSealingBlock(AGameSystem& calledSystem, SealedInBlockTargetComponent& target) override;
};

} // namespace Borvale
