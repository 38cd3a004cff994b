/*
 * Copies each figure's movement speeds into its animator on every update, and plays a jump on a
 * follower when the hub reports that it was found. Followers without a HumanComponent are passed
 * over.
 */
#include "borvale/hud/HumanRenderingSystem.h"

#include "engine/animation/Animator.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/human/HumanComponent.h"

namespace Borvale {
namespace {

constexpr float JumpFade = 0.025f;

void Cheer(LeaderComponent&, FollowerComponent& follower) {
    if (const auto* human = follower.owner->GetComponent<HumanComponent>())
        human->animator->CrossFade("JoyfulJump", JumpFade);
}

} // namespace

void HumanRenderingSystem::SetupEvents() {
    gameEvent->cbFollowerFounded.Subscribe(this, Cheer);
}

void HumanRenderingSystem::OnUpdate(float) {
    entityManager->Foreach<HumanGroup>([](HumanGroup& group) {
        // The second component of the group may be absent; such a figure has no speeds to read,
        // and its animator keeps the values it had.
        if (!group.data2) return;
        Animator& animator = *group.data1->animator;
        animator.SetFloat("CurrentMoveSpeed", group.data2->currentSpeedNormalized);
        animator.SetFloat("MoveSpeed", group.data2->moveSpeed.finalValue());
    });
}

} // namespace Borvale
