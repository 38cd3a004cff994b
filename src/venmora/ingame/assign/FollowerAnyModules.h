#pragma once

// The bases of the plug-ins for work that a leader's followers walk to.

#include "engine/base/Math.h"
#include "venmora/ingame/assign/AssignModules.h"

namespace Venmora::Ingame {

class AAssigner_FollowerAny : public AAssignerModule {
public:
    REFLECT(AAssigner_FollowerAny, AAssignerModule)
};

class AAssignee_FollowerAny : public AAssigneeModule {
public:
    float stoppingDistanceCache = 0; // its agent's own, while it walks right up to a slot
    int walkNumber = 0;              // counts the walks it was sent on; only the latest may steer it

    REFLECT(AAssignee_FollowerAny, AAssigneeModule)
};

// All its slots must be AAssignData_FollowerAny.
class AAssignTarget_FollowerAny : public AAssignTargetModule {
public:
    struct AAssignData_FollowerAny : AAssignData {
        // Where the worker stands, in world space.
        virtual Vector3 assignPosVec() const = 0;
    };

    static Vector3 PositionOf(const AAssignData& slot);

    // The slots that the assigner could walk to, nearest first.
    Slots GetSortedAssignDatas(AGameSystem& system, AssignerComponent& assigner, const Assignees& assignees,
                               AssignTargetComponent& assignTarget) override;

    REFLECT(AAssignTarget_FollowerAny, AAssignTargetModule)
};

} // namespace Venmora::Ingame
