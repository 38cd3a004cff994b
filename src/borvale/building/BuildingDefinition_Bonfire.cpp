/*
 * Raises a bonfire's level by swapping its renderer and widening the area that it thaws and warms.
 * SetReach gives the melter and the warm trigger the same radius, and SetBurning chooses between
 * warming and mere melting. OnBuildImmediately applies the final values at once, while
 * BuildEffectIE reaches them through Flare, together with a camera zoom. The field of view found
 * at the start is restored at the end.
 */
#include "borvale/building/BuildingDefinition_Bonfire.h"

#include "borvale/building/BuildSteps.h"
#include "borvale/data/components/GroundSnowMelterComponent.h"
#include "borvale/data/components/WarmPlaceComponent.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"

namespace Borvale {
namespace {

constexpr float EveryFrame = 0.001f; // seconds between thaws
constexpr float AdmireSeconds = 1;
constexpr float ZoomBackSeconds = 1;

void SetReach(const Entity& bonfire, float radius) {
    bonfire.Get<GroundSnowMelterComponent>().meltingWorldRadius = radius;
    bonfire.Get<WarmPlaceComponent>().trigger->SetRadius(radius);
}

// Whoever stands there already enters anew.
void SetBurning(const Entity& bonfire, bool isFire) {
    auto& place = bonfire.Get<WarmPlaceComponent>();
    // The mode is set before the trigger is toggled, so whoever enters anew meets the new mode.
    place.onlyMeltMode = !isFire;
    place.trigger->SetEnabled(false);
    place.trigger->SetEnabled(true);
}

void Zoom(float from, float to, float fraction) {
    Camera::Main().fieldOfView = Lerp(from, to, fraction);
}

// Pops the new fire up while the thaw spreads and the camera zooms.
Routine Flare(BuildingComponent& building, float endRadius, float startView, float endView) {
    auto& melter = building.owner->Get<GroundSnowMelterComponent>();
    // Must be read before the tween, whose first SetReach overwrites it.
    const float startRadius = melter.meltingWorldRadius;
    // The interval and its random spread are swapped for values that make the thaw keep up with
    // the growing radius. The old ones are kept here and put back after the tween, so a routine
    // that stopped midway would leave the fast values in place.
    const float interval = std::exchange(melter.meltFrameIntervalBase, EveryFrame);
    const float intervalSpread = std::exchange(melter.meltFrameRandomizeRange, 0);
    // Drops the count that was running under the old interval.
    melter.meltFrameCounter = 0;

    co_await TweenSystem::Tween(PopSeconds, [&](float progress) {
        const float spread = Ease().easeOut.Evaluate(progress);
        building.rendererRoot->SetLocalScale(PopScale(progress));
        // Growing from radius 4 to 8, a spread of 0.5 gives 6.
        SetReach(*building.owner, Lerp(startRadius, endRadius, spread));
        Zoom(startView, endView, spread);
    });

    // The end values are set outright, so they don't depend on where the curves finish.
    building.rendererRoot->SetLocalScale(Vector3(1));
    SetReach(*building.owner, endRadius);
    melter.meltFrameIntervalBase = interval;
    melter.meltFrameRandomizeRange = intervalSpread;
}

} // namespace

Template<> BuildingDefinition_Bonfire::GetRendererPrefab(int level) const {
    return Nearest(objectDataOnLevel, level).rendererChangeNextPrefab;
}

void BuildingDefinition_Bonfire::OnBuild(AGameSystem& calledSystem, BuildingComponent& building) {
    PlayInFocus(calledSystem, building, BuildEffectIE(calledSystem, building));
}

void BuildingDefinition_Bonfire::OnBuildImmediately(AGameSystem&, BuildingComponent& building) {
    const ObjectData& level = Nearest(objectDataOnLevel, building.currentLevel);
    SetReach(*building.owner, level.meltingWorldRadius);
    // Comes after SetReach, so that the trigger has its final size when it is switched on again.
    SetBurning(*building.owner, level.isFire);
}

Routine BuildingDefinition_Bonfire::BuildEffectIE(AGameSystem& calledSystem, BuildingComponent& building) {
    // This reference is used across several waits, so the table must not change while the effect
    // runs.
    const ObjectData& level = Nearest(objectDataOnLevel, building.currentLevel);
    const float startView = Camera::Main().fieldOfView;
    const float endView = level.fovWhenBuildingFocusEnd;

    co_await PrepareToPop(building.rendererRoot, bouncingPrepareCurve);
    ChangeRenderer();
    // Switched while the reach is still the old one; Flare then extends the new mode outward.
    SetBurning(*building.owner, level.isFire);
    Celebrate(calledSystem);
    co_await Flare(building, level.meltingWorldRadius, startView, endView);
    co_await TweenSystem::WaitTime(AdmireSeconds);

    // The zoom back is handed over as a tween of its own, so this routine ends without waiting for
    // it. The lambda copies both views because the routine's locals may be gone by then.
    calledSystem.gameEvent->onTweenActivate(TweenSystem::Tween(
        ZoomBackSeconds, [=](float progress) { Zoom(endView, startView, Ease().easeInOut.Evaluate(progress)); }));
}

} // namespace Borvale
