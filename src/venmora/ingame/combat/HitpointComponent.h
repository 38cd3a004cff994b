#pragma once

#include "venmora/common/SelectableReference.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ingame/combat/ADeadEffectAttribute.h"

namespace Venmora::Ingame {

// A character that can be hurt, healed and killed. Every spawn gives it all its hit points.
struct HitpointComponent : IComponent {
    Ref<Renderer> characterRenderer;
    Ref<Collider> damageRecieveTrigger; // what attacks must touch; off once it is dead
    Ref<TriggerEnterHandler> damageRecieveHandler;
    int maxHP = 0;
    float damageApplyInterval = 0.5f; // seconds after a hit in which it takes no damage
    bool showHPGauge = false;
    float hpBarSizeMultiplier = 1;
    Vector2 additionalHPBarOffset; // canvas units
    Ref<ParticleSystem> regeneEffect;
    SelectableReference<ADeadEffectAttribute> deadEffect; // without one, death removes the entity

    int currentHP = 0;
    float damageApplyCounter = 0; // seconds since the last hit, up to the interval
    Ref<CommonBar> hpBar;
    float hpBarViewOffset = 0; // the trigger's height

    REFLECT(HitpointComponent, IComponent, characterRenderer, damageRecieveTrigger, damageRecieveHandler, maxHP,
            damageApplyInterval, showHPGauge, hpBarSizeMultiplier, additionalHPBarOffset, regeneEffect, deadEffect)
};

struct HitPointGroup : ComponentGroup<HitPointGroup, HitpointComponent> {};

} // namespace Venmora::Ingame
