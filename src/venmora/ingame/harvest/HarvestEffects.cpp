/*
 * Answers a hit on a block by moving its model or by spawning an effect. The plug-in's fields are
 * only read here; what belongs to a single hit goes into the parameters of a routine, which is
 * handed to onTweenActivate. Both routines end by putting the model back to its plain pose.
 */
#include "venmora/ingame/harvest/HarvestEffects.h"

#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/system/SpawnAt.h"
#include "venmora/ingame/harvest/HarvestSystem.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"

namespace Venmora::Ingame {

void HarvestableCB_Emphasis::OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent&,
                                                      HarvestableComponent& block) {
    if (block.currentHealth > 0) system.gameEvent->onTweenActivate(Emphasise(block.viewRoot));
}

// The view is taken by value, so the routine keeps its own copy while it is suspended.
Routine HarvestableCB_Emphasis::Emphasise(Ref<Transform> view) const {
    co_await TweenSystem::Tween(emphasisDuration, [&](float progress) {
        // With a scale of 1.2, a curve value of 0.5 gives 1.1.
        view->SetLocalScale(Vector3(Lerp(1.0f, emphasisScale, emphasisCurve.Evaluate(progress))));
    });
    // The curve need not end at 0, so the normal size is set outright.
    view->SetLocalScale(Vector3(1));
}

void HarvestableCB_Shake::OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent& harvester,
                                                   HarvestableComponent& block) {
    if (block.currentHealth <= 0) return;
    system.gameEvent->onTweenActivate(Shake(block.viewRoot, harvester.owner->transform->Position()));
}

Routine HarvestableCB_Shake::Shake(Ref<Transform> view, Vector3 shaker) const {
    const Vector3 away = view->Position() - shaker;
    // Turning about the line to the harvester rocks the model sideways; the level axis at right
    // angles to it rocks the model to and fro.
    const Vector3 axis = crossMode ? Normalized(glm::cross(away, Axis::Up)) : away;
    const Quaternion from = AngleAxis(shakeAngleMax, axis);
    const Quaternion to = AngleAxis(-shakeAngleMax, axis);
    co_await TweenSystem::Tween(
        shakeDuration, [&](float progress) { view->SetRotation(Slerp(from, to, shakeCurve.Evaluate(progress))); });
    view->SetRotation(Quaternion());
}

void HarvestableCB_PlayVFX::OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent&,
                                                     HarvestableComponent& block) {
    // Health is not tested, so the last hit can spawn an effect too.
    Entity& effect = SpawnAt(system, vfxPrefab, block.owner->transform->Position() + spawnPosOffset);
    if (auto* needy = effect.gameObject->GetComponent<IVFXRequireECSInitialize>()) needy->Initialize(system, effect);
}

} // namespace Venmora::Ingame
