#pragma once

// The plug-ins with which a leader sends its followers to dig a block.

#include "engine/scene/Transform.h"
#include "venmora/ingame/assign/FollowerAnyModules.h"

namespace Venmora::Ingame {

// Sends followers to each block that its trigger comes to touch.
class Assigner_HarvesterFollower : public AAssigner_FollowerAny {
public:
    Ref<Collider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler;

    REFLECT(Assigner_HarvesterFollower, AAssigner_FollowerAny, trigger, triggerEnterHandler)
};

class Assignee_HarvesterFollower : public AAssignee_FollowerAny {};

class AssignTarget_HarvesterFollower : public AAssignTarget_FollowerAny {
public:
    // In content: the path to the spot.
    struct AssignData_HarvesterFollower : AAssignData_FollowerAny {
        Vector3 assignPosVec() const override { return assignPos->Position() + offset; }

        Ref<Transform> assignPos;
        Vector3 offset; // lets a block place its slots without an object for each

        static constexpr std::string_view Shorthand = "assignPos";
        REFLECT(AssignData_HarvesterFollower, (), assignPos, offset)
    };

    int AssignDataCount() const override { return static_cast<int>(assignDatas.size()); }
    Slots AssignDatas() override { return AsSlots(assignDatas); }

    std::vector<AssignData_HarvesterFollower> assignDatas;

    REFLECT(AssignTarget_HarvesterFollower, AAssignTarget_FollowerAny, assignDatas)
};

} // namespace Venmora::Ingame
