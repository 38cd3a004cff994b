/*
 * Sends a leader's followers to harvest a block that the leader's trigger touches, and calls them
 * back when the block is done. A touch leads through SendFollowers to Candidates, which picks the
 * fitting followers, and onAssign gives them slots. The base class then walks them there and
 * reports each arrival, which starts the harvest. A completed harvest, a forced release and the
 * removal of the block all end in ReleaseAllHarvester, which frees the slots and returns the
 * workers to the player.
 */
#include "venmora/ingame/assign/AssignModule_FollowerToHarvestable.h"

#include "engine/nav/NavMeshAgent.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/assign/HarvesterFollowerModules.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"

namespace Venmora::Ingame {

bool AssignModule_FollowerToHarvestable::IsTarget(const AssignerComponent& assigner) const {
    // The plug-in alone is not enough: the leader component is fetched without a check once
    // followers are sent.
    return assigner.module.As<Assigner_HarvesterFollower>() && assigner.owner->Has<LeaderComponent>();
}

bool AssignModule_FollowerToHarvestable::IsTarget(const AssigneeComponent& assignee) const {
    // Both components are needed later, the follower for the walk and the harvester for the work.
    return assignee.module.As<Assignee_HarvesterFollower>() &&
           assignee.owner->Has<FollowerComponent, HarvesterComponent>();
}

bool AssignModule_FollowerToHarvestable::IsTarget(const AssignTargetComponent& assignTarget) const {
    return assignTarget.module.As<AssignTarget_HarvesterFollower>() && assignTarget.owner->Has<HarvestableComponent>();
}

void AssignModule_FollowerToHarvestable::SetupEventsOther() {
    gameEvent->cbCompletedHarvest.Subscribe(
        this, [this](HarvestableComponent& block, const auto&) { ReleaseAllHarvester(block); });
    gameEvent->onForceReleaseAllHarvester.Subscribe(this, [this](HarvestableComponent& block) {
        // The workers have been sent back and the slots are free before the harvest itself is told
        // to end.
        ReleaseAllHarvester(block);
        gameEvent->onForceEndAllHarvest(block);
    });
    gameEvent->onRemovedEntity.Subscribe(this, [this](Entity& entity) {
        // Any entity can be removed, and those that are not harvestable have no workers to
        // release.
        if (auto* block = entity.GetComponent<HarvestableComponent>()) ReleaseAllHarvester(*block);
    });
}

void AssignModule_FollowerToHarvestable::OnSpawnedEntity(AssignerComponent& assigner) {
    const auto* plugin = assigner.module.As<Assigner_HarvesterFollower>();
    if (!plugin) return;
    TriggerEnterHandler& adapter = *plugin->triggerEnterHandler;
    // The handler receives this owner as the leader.
    adapter.owner = assigner.owner;
    // A leader from the pool can spawn repeatedly. Dropping the earlier subscription first leaves
    // exactly one, so that a touch is not handled twice.
    adapter.onTriggerEnter.Unsubscribe(this);
    adapter.onTriggerEnter.Subscribe(this, &AssignModule_FollowerToHarvestable::OnAssignTriggerEnter);
}

void AssignModule_FollowerToHarvestable::ControllEvents(const Assignments&, AssignTargetComponent& assignTarget,
                                                        const WalkInterrupt& onInterrupt, bool add) {
    if (!add) return gameEvent->onForceReleaseAllHarvester.Unsubscribe(&onInterrupt);
    // The handler outlives this call, but what it refers to is the walk's own interrupt and the
    // target, not locals of this method.
    gameEvent->onForceReleaseAllHarvester.Subscribe(&onInterrupt, [&](HarvestableComponent& block) {
        // The block and the target are different components, so it is their entity that is
        // compared.
        if (block.owner == assignTarget.owner) onInterrupt();
    });
}

void AssignModule_FollowerToHarvestable::CBAssignEffectCompleted(FollowerComponent& follower,
                                                                 AssignTargetComponent& assignTarget) {
    gameEvent->onStartHarvest(follower.owner->Get<HarvesterComponent>(),
                              assignTarget.owner->Get<HarvestableComponent>());
}

void AssignModule_FollowerToHarvestable::CB_OnAssignOther(AssignerComponent&, const Assignments& correctAssigneeDatas,
                                                          AssignTargetComponent&) {
    // Slots lie too close together for workers who step aside for each other.
    for (const Assignment& each : correctAssigneeDatas)
        each.assignee->owner->Get<FollowerComponent>().navMeshAgent->obstacleAvoidance = ObstacleAvoidance::None;
}

void AssignModule_FollowerToHarvestable::CB_OnReturnOther(FollowerComponent& follower) {
    // Ends the None that CB_OnAssignOther set, which a worker keeps both on the way and while
    // harvesting.
    follower.navMeshAgent->obstacleAvoidance = ObstacleAvoidance::LowQuality;
}

void AssignModule_FollowerToHarvestable::OnAssignTriggerEnter(Entity& leader, Collider& other) {
    SendFollowers(leader, ComponentBehind<AssignTargetComponent>(other));
}

void AssignModule_FollowerToHarvestable::SendFollowers(const Entity& leader, AssignTargetComponent* target) {
    // Also covers a collider with no assign target behind it, since ModuleOf gives null for null.
    if (!ModuleOf<AssignTarget_HarvesterFollower>(target)) return;
    const Assignees candidates = Candidates(leader.Get<LeaderComponent>(), *target);
    // With no candidates the system is not asked, so no walk begins and no follower is detached.
    if (!candidates.empty()) onAssign(*this, leader.Get<AssignerComponent>(), candidates, *target);
}

Assignees AssignModule_FollowerToHarvestable::Candidates(const LeaderComponent& leader,
                                                         const AssignTargetComponent& target) const {
    auto* block = target.owner->GetComponent<HarvestableComponent>();
    Assignees candidates;
    leader.followers.InverseForeach([&](FollowerComponent& follower) {
        auto* assignee = follower.owner->GetComponent<AssigneeComponent>();
        if (!ModuleOf<Assignee_HarvesterFollower>(assignee)) return;
        // A target without a block skips this check and takes every follower with the right
        // plug-in. Of three followers, one with another plug-in and one that the check refuses, a
        // single candidate remains.
        if (block && !gameEvent->fncCheckHarvestable(follower.owner->Get<HarvesterComponent>(), *block)) return;
        candidates.push_back(assignee);
    });
    return candidates;
}

void AssignModule_FollowerToHarvestable::ReleaseAllHarvester(HarvestableComponent& block) {
    auto* target = block.owner->GetComponent<AssignTargetComponent>();
    if (!ModuleOf<AssignTarget_HarvesterFollower>(target)) return;
    // The slots are already free when the loop starts, and it goes through the list of former
    // holders. If a block is completed and then removed, the second call finds nobody left, unless
    // the slots were filled again in between.
    for (AssigneeComponent* assignee : onReleaseAll(*target)) ReturnToLeader(assignee->owner->Get<FollowerComponent>());
}

} // namespace Venmora::Ingame
