#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Asset.h"
#include "venmora/ingame/combat/ADeadEffectAttribute.h"

namespace Venmora::Ingame {

// The character plays its state "Dead", changes its look and stays where it fell.
class HumanDead : public ADeadEffectAttribute {
public:
    void Setup(Entity& entity) override;
    void PlayDeadEffect(Entity& entity, AGameSystem& calledSystem) override;

    Ref<Animator> animator;
    Asset<Material> initMat;   // optional: while it lives
    Asset<Material> changeMat; // optional: once it is dead
    bool useLifeTime = false;  // its LifeTimeComponent starts to count at death, and so clears the body away
    float hpBarDisactivateTime = 1;

    REFLECT(HumanDead, ADeadEffectAttribute, animator, initMat, changeMat, useLifeTime, hpBarDisactivateTime)
};

} // namespace Venmora::Ingame
