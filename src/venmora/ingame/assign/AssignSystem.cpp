/*
 * Places assignees in a target's free slots and tells the matching module who got which. Modules
 * reach this code through the callbacks that Connect gives them, and onForceAssign enters it
 * directly, after a search for a module that fits. Both paths end in OnAssign. Who holds a slot is
 * kept in its assignee pointer, which OnAssign sets and OnReleaseAll clears again.
 */
#include "venmora/ingame/assign/AssignSystem.h"

#include "venmora/ingame/common/RemoveMaterial.h"

#include <algorithm>
#include <iterator>

namespace Venmora::Ingame {

namespace {

void StartBlink(AssignTargetComponent& target) {
    if (!target.blinkOnAssign) return;
    for (const auto& renderer : target.rendererData.blinkRenderers)
        renderer->materials.push_back(target.rendererData.blinkMat);
}

void OnFinishedBlink(AssignTargetComponent& target) {
    if (!target.blinkOnAssign) return;
    for (const auto& renderer : target.rendererData.blinkRenderers)
        RemoveMaterial(*renderer, target.rendererData.blinkMat);
}

// A target whose plug-in is missing has no slots.
AAssignTargetModule::Slots SlotsOf(AssignTargetComponent& target) {
    for (AAssignTargetModule& module : target.module) return module.AssignDatas();
    return {};
}

Assignees OnReleaseAll(AssignTargetComponent& target) {
    Assignees released;
    // The exchange empties the slot as it collects the worker, so a second call in a row returns
    // an empty list.
    for (auto* slot : SlotsOf(target))
        if (slot->assignee) released.push_back(std::exchange(slot->assignee, nullptr));
    return released;
}

} // namespace

void AssignSystem::SetupEvents() {
    for (const auto& module : systemModules) {
        // Connect comes first, so that the module has its event hub and callbacks by the time its
        // own SetupEvents runs.
        Connect(*module);
        module->SetupEvents();
    }
    gameEvent->onForceAssign.Provide(this, &AssignSystem::OnForceAssign);
    gameEvent->onRemovedEntity.Subscribe(this, [](Entity& entity) {
        if (auto* target = entity.GetComponent<AssignTargetComponent>()) OnReleaseAll(*target);
    });
}

void AssignSystem::Connect(AAssignSystemModule& module) {
    module.gameStat = gameStat;
    module.gameEvent = gameEvent;
    module.entityManager = entityManager;
    module.gameFunction = gameFunction;
    module.onAssign.Provide(this, &AssignSystem::OnAssign);
    module.onFinishedBlink.Provide(OnFinishedBlink);
    module.onReleaseAll.Provide(OnReleaseAll);
    // The raw pointers stay valid because systemModules shares ownership of the same objects.
    if (auto* updated = dynamic_cast<IUpdateSystem*>(&module)) updateModules.push_back(updated);
}

void AssignSystem::OnUpdate(float deltaTime) {
    for (IUpdateSystem* module : updateModules) module->OnUpdate(deltaTime);
}

Assignees AssignSystem::OnForceAssign(AssignerComponent& assigner, const Assignees& assignees,
                                      AssignTargetComponent& target) {
    // The first assignee is read below to choose the module, so the list must not be empty.
    // OnAssign checks the others one by one.
    if (assignees.empty()) return {};
    for (const auto& module : systemModules)
        if (module->IsTarget(assigner) && module->IsTarget(*assignees.front()) && module->IsTarget(target))
            return OnAssign(*module, assigner, assignees, target);
    return {};
}

// An assignee that the module does not take, such as one without its plug-in, is passed over.
Assignees AssignSystem::OnAssign(AAssignSystemModule& module, AssignerComponent& assigner, const Assignees& given,
                                 AssignTargetComponent& target) {
    Assignees assignees;
    std::ranges::copy_if(given, std::back_inserter(assignees),
                         [&](const AssigneeComponent* assignee) { return module.IsTarget(*assignee); });
    if (assignees.empty()) return {};
    AAssignTargetModule* slots = target.module.As<AAssignTargetModule>(); // without one, nobody is accepted
    // An upper limit, since taken slots are counted too. With 5 assignees and 3 slots of which one
    // is taken, wanted is 3, but the loop places 2 and the list is cut to 2.
    const size_t wanted = slots ? std::min<size_t>(assignees.size(), slots->AssignDataCount()) : 0;
    const auto sorted = slots ? slots->GetSortedAssignDatas(*this, assigner, assignees, target) : SlotsOf(target);
    Assignments assignments;
    for (auto* slot : sorted) {
        if (assignments.size() == wanted) break;
        if (slot->assignee) continue;
        // The number placed so far is also the index of the next assignee, so the resize below
        // keeps exactly those who got a slot.
        slot->assignee = assignees[assignments.size()];
        assignments.push_back({slot->assignee, slot});
    }
    assignees.resize(assignments.size());
    StartBlink(target);
    module.CB_OnAssign(assigner, assignments, target);
    return assignees;
}

} // namespace Venmora::Ingame
