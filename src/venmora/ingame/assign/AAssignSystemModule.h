#pragma once

#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ingame/assign/AssignComponents.h"

namespace Venmora::Ingame {

// An assignee and the slot that it was given.
struct Assignment {
    AssigneeComponent* assignee;
    AAssignTargetModule::AAssignData* slot;
};
using Assignments = std::vector<Assignment>;

// One kind of work of the AssignSystem: says which parties it is for, and what follows once the slots are filled.
class AAssignSystemModule : public Tracked {
public:
    virtual bool IsTarget(const AssignerComponent& assigner) const = 0;
    virtual bool IsTarget(const AssigneeComponent& assignee) const = 0;
    virtual bool IsTarget(const AssignTargetComponent& assignTarget) const = 0;
    virtual void SetupEvents() {}
    // Called even when nobody was accepted.
    virtual void CB_OnAssign(AssignerComponent&, const Assignments& /*correctAssigneeDatas*/, AssignTargetComponent&) {}

    // All set by the system before SetupEvents.
    GameStat* gameStat = nullptr;
    std::shared_ptr<GameEvent> gameEvent;
    EntityManager* entityManager = nullptr;
    std::shared_ptr<GameFunction> gameFunction;
    // Fills the target's free slots and gives those who got one.
    Provider<Assignees(AAssignSystemModule&, AssignerComponent&, const Assignees&, AssignTargetComponent&)> onAssign;
    // Takes the marking off the target.
    Provider<void(AssignTargetComponent&)> onFinishedBlink;
    // Frees the target's slots and gives those who held them.
    Provider<Assignees(AssignTargetComponent&)> onReleaseAll;
};

} // namespace Venmora::Ingame
