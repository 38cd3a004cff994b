#pragma once

// The plug-ins through which the assign system sends followers to work on a building.

#include "engine/base/Ref.h"
#include "venmora/ingame/assign/AAssignSystemModule_FollowerAny.h"
#include "venmora/ingame/assign/FollowerAnyModules.h"

namespace Borvale {

// A building's work places.
class AssignTarget_FollowerBuilding : public AAssignTarget_FollowerAny {
public:
    struct AssignData : AAssignData_FollowerAny {
        Vector3 assignPosVec() const override { return assignPos->Position(); }

        Ref<Transform> assignPos;

        static constexpr std::string_view Shorthand = "assignPos";
        REFLECT(AssignData, (), assignPos)
    };
    using SendBack = std::function<void(AssignTargetComponent&)>;

    int AssignDataCount() const override { return static_cast<int>(assignDatas.size()); }
    Slots AssignDatas() override { return AsSlots(assignDatas); }

    std::vector<AssignData> assignDatas;

    // A helper has reached its place. It comes with the means to send them all back.
    std::function<void(FollowerComponent&, SendBack)> onAssignAnimationComplete;
    // Sends them all back; empty until the first have been sent.
    std::function<void()> onInterrupt;

    REFLECT(AssignTarget_FollowerBuilding, AAssignTarget_FollowerAny, assignDatas)
};

// Walks followers to a building's work places and back.
class AssignMoudle_FollowerBuilding : public AAssignSystemModule_FollowerAny {
public:
    bool IsTarget(const AssignerComponent& assigner) const override;
    bool IsTarget(const AssigneeComponent& assignee) const override;
    bool IsTarget(const AssignTargetComponent& assignTarget) const override;

private:
    void ControllEvents(const Assignments&, AssignTargetComponent& assignTarget, const WalkInterrupt&, bool) override;
    void CBAssignEffectCompleted(FollowerComponent& follower, AssignTargetComponent& assignTarget) override;
    void ReturnToLeader(AssignTargetComponent& assignTarget);
};

} // namespace Borvale
