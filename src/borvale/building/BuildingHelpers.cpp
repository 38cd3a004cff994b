/*
 * Decides who takes part in building work and brings the helpers back to their leader. Each
 * IsTarget overload asks for both a fitting plug-in and a component on the owner. Helpers return
 * in two ways, through the interrupt handler set in ControllEvents or through the callback given
 * out in CBAssignEffectCompleted, and both lead to ReturnToLeader.
 */
#include "borvale/building/BuildingHelpers.h"

#include "borvale/data/components/BuildingComponent.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"

namespace Borvale {

bool AssignMoudle_FollowerBuilding::IsTarget(const AssignerComponent& assigner) const {
    return ModuleOf<AAssigner_FollowerAny>(&assigner) && assigner.owner->Has<LeaderComponent>();
}

bool AssignMoudle_FollowerBuilding::IsTarget(const AssigneeComponent& assignee) const {
    return ModuleOf<AAssignee_FollowerAny>(&assignee) && assignee.owner->Has<FollowerComponent>();
}

// Only the building's own work places can send helpers back: anywhere else they would stay where they worked.
bool AssignMoudle_FollowerBuilding::IsTarget(const AssignTargetComponent& assignTarget) const {
    return ModuleOf<AssignTarget_FollowerBuilding>(&assignTarget) && assignTarget.owner->Has<BuildingComponent>();
}

void AssignMoudle_FollowerBuilding::ControllEvents(const Assignments&, AssignTargetComponent& assignTarget,
                                                   const WalkInterrupt&, bool) {
    // Each call replaces the earlier handler. The new one refers to this module and to the target,
    // so both must live as long as it can be called.
    if (auto* site = ModuleOf<AssignTarget_FollowerBuilding>(&assignTarget))
        site->onInterrupt = [this, &assignTarget] { ReturnToLeader(assignTarget); };
}

void AssignMoudle_FollowerBuilding::CBAssignEffectCompleted(FollowerComponent& follower,
                                                            AssignTargetComponent& assignTarget) {
    const auto* site = ModuleOf<AssignTarget_FollowerBuilding>(&assignTarget);
    // Calling an empty std::function throws, so a site that nobody listens to is passed over.
    if (!site || !site->onAssignAnimationComplete) return;
    // The callback takes the target as a parameter, so the receiver names the place to clear. It
    // can be kept for later as long as this module exists.
    site->onAssignAnimationComplete(follower, [this](AssignTargetComponent& target) { ReturnToLeader(target); });
}

void AssignMoudle_FollowerBuilding::ReturnToLeader(AssignTargetComponent& assignTarget) {
    // Releasing yields the helpers to send home. The base class has to be named because this
    // class's own ReturnToLeader hides the one that takes a follower.
    for (const AssigneeComponent* helper : onReleaseAll(assignTarget))
        AAssignSystemModule_FollowerAny::ReturnToLeader(helper->owner->Get<FollowerComponent>());
}

} // namespace Borvale
