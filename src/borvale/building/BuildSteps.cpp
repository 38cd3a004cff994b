/*
 * Provides the scaling animations and the closing step that building definitions string together.
 * Pop follows the shared bouncing curve through PopScale, while PrepareToPop follows a curve that
 * the caller hands in. CompleteBuild first frees a walled-in player and then reports that the
 * construct effect is over.
 */
#include "borvale/building/BuildSteps.h"

#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {
namespace {

constexpr float PrepareSeconds = 1;
// A box well inside the player's body, which nothing reaches that is merely leant on.
constexpr Vector3 CoreOffset{0, 0.8f, 0};
// Around the offset of 0.8 this makes a box that spans heights from 0.55 to 1.05 above the
// player's position.
constexpr Vector3 CoreHalfExtents{0.25f};

bool IsWalledIn(const Transform& player) {
    // Triggers and colliders with an attached body are left out, so what remains is fixed and
    // solid.
    const auto isWall = [](const Collider* collider) { return !collider->IsTrigger() && !collider->AttachedBody(); };
    return std::ranges::any_of(Physics::OverlapBox(player.Position() + CoreOffset, CoreHalfExtents), isWall);
}

} // namespace

Vector3 PopScale(float progress) {
    // The curve is clamped before it is doubled, so a curve value of 0.5 means full size and the
    // overshoot ends at 2.
    return Vector3(2 * Clamp01(Ease().bouncingCurve.Evaluate(progress)));
}

Routine Pop(Ref<Transform> target, float duration) {
    target->gameObject->SetActive(true);
    co_await TweenSystem::Tween(duration, [&](float progress) { target->SetLocalScale(PopScale(progress)); });
    // Sets the exact size, whatever value the curve ends on.
    target->SetLocalScale(Vector3(1));
}

Routine PrepareToPop(Ref<Transform> target, AnimationCurve curve) {
    // The lambda owns the target and the curve, because the tween still runs after this function
    // has returned.
    return TweenSystem::Tween(PrepareSeconds, [target, curve = std::move(curve)](float progress) {
        target->SetLocalScale(Vector3(Clamp01(curve.Evaluate(progress))));
    });
}

void CompleteBuild(AGameSystem& system, Entity& site) {
    Transform& player = *system.entityManager->RequireFirst<PlayerGroup>().entity->transform;
    const auto* point = site.GetComponent<CurrencyTakePointComponent>();
    // A site without a take point has no pad to offer, so its player stays put.
    if (point && IsWalledIn(player)) {
        const Vector3 pad = point->trigger->GetBounds().Center();
        player.SetPosition({pad.x, player.Position().y, pad.z});
    }
    system.gameEvent->cbConstructEffectCompleted();
}

Routine CompleteBuildAfter(AGameSystem& system, Entity& site, Routine effect) {
    // The overlap test has to wait for the effect, which may add colliders as late as its last
    // step.
    co_await effect;
    CompleteBuild(system, site);
}

} // namespace Borvale
