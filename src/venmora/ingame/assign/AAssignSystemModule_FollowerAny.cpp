/*
 * Walks followers from their leader to the slots that they were given, and hands each over to the
 * derived class on arrival. CB_OnAssign detaches them, BeginWalk records the walk and subscribes
 * what can break it off, and the AssignAnyIE routine then steps each walker once a frame until
 * none is left. An interrupt only sets a flag, which the next step of the routine acts on by
 * sending the remaining walkers to the player. The assignee's plug-in carries the state that
 * outlasts a walk: the cached stopping distance and the walk number.
 */
#include "venmora/ingame/assign/AAssignSystemModule_FollowerAny.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ingame/assign/FollowerAnyModules.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Venmora::Ingame {

namespace {

// Compared with a squared length, which spares the root: about 0.32 units.
constexpr float ArrivalSqrDistance = 0.1f;

// Fails for a follower whose assignee plug-in is of another kind, so the callers need no null
// check.
AAssignee_FollowerAny& PluginOf(const FollowerComponent& follower) {
    auto* plugin = ModuleOf<AAssignee_FollowerAny>(&follower.owner->Get<AssigneeComponent>());
    if (!plugin) FailEmpty(IdOf<AAssignee_FollowerAny>());
    return *plugin;
}

void RestoreStoppingDistance(FollowerComponent& follower) {
    follower.navMeshAgent->stoppingDistance = PluginOf(follower).stoppingDistanceCache;
}

} // namespace

// The walk number is a copy of the plug-in's at the start, and tells whether the follower has
// since set off on another walk.
struct AAssignSystemModule_FollowerAny::Walker {
    FollowerComponent* follower;
    Assignment assignment;
    Vector3 goal;
    int walkNumber;
};

// Kept on the heap, because the interrupt handlers hold references to it: its address stays the
// same when the pointer moves into the routine.
struct AAssignSystemModule_FollowerAny::Walk {
    Assignments assignments;
    AssignTargetComponent& target;
    std::vector<Walker> walkers;
    WalkInterrupt onInterrupt;
    bool isInterrupted = false;
};

void AAssignSystemModule_FollowerAny::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, [this](Entity& entity) {
        auto* assigner = entity.GetComponent<AssignerComponent>();
        if (ModuleOf<AAssigner_FollowerAny>(assigner) && entity.Has<LeaderComponent>()) OnSpawnedEntity(*assigner);
    });
    SetupEventsOther();
}

void AAssignSystemModule_FollowerAny::CB_OnAssign(AssignerComponent& assigner, const Assignments& correctAssigneeDatas,
                                                  AssignTargetComponent& assignTarget) {
    std::vector<FollowerComponent*> followers;
    followers.reserve(correctAssigneeDatas.size());
    for (const Assignment& each : correctAssigneeDatas)
        followers.push_back(&each.assignee->owner->Get<FollowerComponent>());
    gameEvent->onLostFollower(assigner.owner->Get<LeaderComponent>(), followers);
    // Or the leader's trigger would take them straight back.
    for (FollowerComponent* follower : followers) follower->trigger->SetEnabled(false);
    CB_OnAssignOther(assigner, correctAssigneeDatas, assignTarget);
    // With nobody accepted there are no walkers, and the routine goes straight to taking the
    // marking off.
    gameEvent->onTweenActivate(AssignAnyIE(BeginWalk(correctAssigneeDatas, assignTarget)));
}

void AAssignSystemModule_FollowerAny::ReturnToLeader(FollowerComponent& follower) {
    RestoreStoppingDistance(follower);
    follower.trigger->SetEnabled(true);
    CB_OnReturnOther(follower);
    // Throws when there is no player. The agent and the trigger are already restored by then.
    gameEvent->onStartFollow(*entityManager->RequireFirst<PlayerGroup>().data5, follower);
}

// Ahead of the routine, whose first step may be a frame away: the target could be gone by then.
auto AAssignSystemModule_FollowerAny::BeginWalk(const Assignments& assignments, AssignTargetComponent& target)
    -> std::unique_ptr<Walk> {
    auto walk = std::make_unique<Walk>(assignments, target);
    for (const Assignment& each : assignments) {
        auto& follower = each.assignee->owner->Get<FollowerComponent>();
        AAssignee_FollowerAny& plugin = PluginOf(follower);
        // With a stopping distance of 0 the agent goes all the way to its slot. The old value
        // waits in the plug-in for RestoreStoppingDistance.
        plugin.stoppingDistanceCache = std::exchange(follower.navMeshAgent->stoppingDistance, 0);
        // Raising the number outdates older walks: a follower at 3 gets 4, and a walker that still
        // says 3 is dropped at its next step.
        walk->walkers.push_back(
            {&follower, each, AAssignTarget_FollowerAny::PositionOf(*each.slot), ++plugin.walkNumber});
    }
    walk->onInterrupt.call = [this, &walk = *walk] { Interrupt(walk); };
    // The key is the walk's own interrupt and not this module, so Interrupt can end this one
    // subscription and leave those of other walks alone.
    gameEvent->onRemovedEntity.Subscribe(&walk->onInterrupt, [&walk = *walk](Entity& entity) {
        if (&entity == walk.target.owner) walk.onInterrupt();
    });
    ControllEvents(assignments, target, walk->onInterrupt, true);
    return walk;
}

Routine AAssignSystemModule_FollowerAny::AssignAnyIE(std::unique_ptr<Walk> walk) {
    std::vector<Walker>& walkers = walk->walkers;
    float elapsed = 0;
    while (!walkers.empty()) {
        elapsed += TweenSystem::timeInFrame();
        // This happens once at most, since the pass below then drops every walker and the loop
        // ends.
        if (elapsed >= ASSIGNANYEFFECT_TIMEOUT) Interrupt(*walk);
        // Backwards, so that erasing a walker does not shift those still to be visited.
        for (size_t i = walkers.size(); i-- > 0;)
            if (!StepWalker(*walk, walkers[i])) walkers.erase(walkers.begin() + i);
        co_await NextFrame();
    }
    onFinishedBlink(walk->target);
}

bool AAssignSystemModule_FollowerAny::StepWalker(const Walk& walk, const Walker& walker) {
    FollowerComponent& follower = *walker.follower;
    if (PluginOf(follower).walkNumber != walker.walkNumber) return false;
    if (walk.isInterrupted) {
        // Left in its slot, it would be called away from other work when this target is released.
        const auto& [assignee, slot] = walker.assignment;
        // The slot may have been released or given to someone else in the meantime, and is emptied
        // only if this worker still holds it.
        if (slot->assignee == assignee) slot->assignee = nullptr;
        ReturnToLeader(follower);
        return false;
    }
    // Height does not count: an offset of 0.2 in x and 0.2 in z gives 0.08, which has arrived
    // whatever y is.
    if (SqrLength(XZ(follower.owner->transform->Position() - walker.goal)) >= ArrivalSqrDistance) {
        follower.navMeshAgent->SetDestination(walker.goal);
        return true;
    }
    // The trigger stays off while the follower works, and only ReturnToLeader turns it on again.
    RestoreStoppingDistance(follower);
    CBAssignEffectCompleted(follower, walk.target);
    return false;
}

void AAssignSystemModule_FollowerAny::Interrupt(Walk& walk) {
    gameEvent->onRemovedEntity.Unsubscribe(&walk.onInterrupt);
    ControllEvents(walk.assignments, walk.target, walk.onInterrupt, false);
    walk.isInterrupted = true;
}

} // namespace Venmora::Ingame
