/*
 * Finds the slots that an assigner can walk to and puts the nearest first, which is the order in
 * which they are filled.
 */
#include "venmora/ingame/assign/FollowerAnyModules.h"

#include "engine/nav/Navigation.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ingame/assign/AssignComponents.h"

namespace Venmora::Ingame {

Vector3 AAssignTarget_FollowerAny::PositionOf(const AAssignData& slot) {
    return dynamic_cast<const AAssignData_FollowerAny&>(slot).assignPosVec();
}

AAssignTargetModule::Slots AAssignTarget_FollowerAny::GetSortedAssignDatas(AGameSystem&, AssignerComponent& assigner,
                                                                           const Assignees&, AssignTargetComponent&) {
    const Vector3 start = assigner.owner->transform->Position();
    Slots slots = AssignDatas();
    std::erase_if(slots, [&](const AAssignData* slot) {
        // A partial path also rules a slot out.
        return Navigation::CalculatePath(start, PositionOf(*slot)).status != PathStatus::Complete;
    });
    // Compares squared straight distances on the ground, not path lengths: 3 along x and 4 along z
    // give 25, whatever the height.
    std::ranges::sort(slots, {}, [&](const AAssignData* slot) { return SqrLength(XZ(PositionOf(*slot) - start)); });
    return slots;
}

} // namespace Venmora::Ingame
