#pragma once

#include "venmora/ingame/assign/AAssignSystemModule_FollowerAny.h"

namespace Venmora::Ingame {

// Sends a leader's followers to dig the block that its assign trigger touches, and has them return when the block
// breaks, is removed or is released.
class AssignModule_FollowerToHarvestable : public AAssignSystemModule_FollowerAny {
public:
    bool IsTarget(const AssignerComponent& assigner) const override;
    bool IsTarget(const AssigneeComponent& assignee) const override;
    bool IsTarget(const AssignTargetComponent& assignTarget) const override;

private:
    void SetupEventsOther() override;
    void OnSpawnedEntity(AssignerComponent& assigner) override;
    void ControllEvents(const Assignments&, AssignTargetComponent& assignTarget, const WalkInterrupt& onInterrupt,
                        bool add) override;
    void CBAssignEffectCompleted(FollowerComponent& follower, AssignTargetComponent& assignTarget) override;
    void CB_OnAssignOther(AssignerComponent&, const Assignments& correctAssigneeDatas, AssignTargetComponent&) override;
    void CB_OnReturnOther(FollowerComponent& follower) override;

    void OnAssignTriggerEnter(Entity& leader, Collider& other);
    // Does nothing for null, or for a target of another kind.
    void SendFollowers(const Entity& leader, AssignTargetComponent* target);
    // The leader's followers who may dig there, from the last to join to the first.
    Assignees Candidates(const LeaderComponent& leader, const AssignTargetComponent& target) const;
    void ReleaseAllHarvester(HarvestableComponent& block);
};

} // namespace Venmora::Ingame
