#pragma once

#include "venmora/ingame/assign/AAssignSystemModule.h"

namespace Venmora::Ingame {

// Fills the free slots of a place of work with assignees. What that leads to is up to its modules, of which the first
// that accepts all three parties gets the job.
class AssignSystem : public AGameSystem, public IUpdateSystem {
public:
    using Modules = std::vector<std::shared_ptr<AAssignSystemModule>>;

    explicit AssignSystem(Modules modules) : systemModules(std::move(modules)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void Connect(AAssignSystemModule& module);
    Assignees OnForceAssign(AssignerComponent& assigner, const Assignees& assignees, AssignTargetComponent& target);
    Assignees OnAssign(AAssignSystemModule& module, AssignerComponent& assigner, const Assignees& assignees,
                       AssignTargetComponent& target);

    Modules systemModules;
    std::vector<IUpdateSystem*> updateModules;
};

} // namespace Venmora::Ingame
