/*
 * Connects the systems to one shared hub, sorts them into a list per phase by the interfaces that
 * they implement, and runs those lists when the engine's frame calls. The lists hold plain
 * pointers, so a system must stay owned for as long as one of them names it. Removal therefore
 * only blanks the update entry and parks the system.
 */
#include "venmora/ecs/system/MasterSystem.h"

#include "venmora/ecs/system/ISystemUseUI.h"

namespace Venmora::ECS {

namespace {

// The cast goes sideways from AGameSystem to an unrelated interface, so one system can land in
// several lists, or in none.
template <class Phase>
void Join(std::vector<Phase*>& phase, AGameSystem& system) {
    if (auto* member = dynamic_cast<Phase*>(&system)) phase.push_back(member);
}

} // namespace

MasterSystem::MasterSystem(GameStat& gameStat, const Canvases* canvases, Systems systems)
    : gameStat(gameStat), systems(std::move(systems)) {
    for (const auto& system : this->systems) Connect(*system, canvases);
    // A second pass, so that whatever a system does in SetupEvents, all the others already have
    // their hub, entity manager and canvases.
    for (const auto& system : this->systems) system->SetupEvents();
}

void MasterSystem::Connect(AGameSystem& system, const Canvases* canvases) {
    system.gameEvent = gameEvent;
    system.gameFunction = gameFunction;
    system.entityManager = &entityManager;
    system.gameStat = &gameStat;
    if (auto* user = dynamic_cast<ISystemUseUI<>*>(&system); user && canvases) user->BindCanvases(*canvases);

    Join(phases.preUpdate, system);
    Join(phases.update, system);
    Join(phases.postUpdate, system);
    Join(phases.updateFixedTime, system);
    Join(phases.fixedUpdate, system);
    Join(phases.lateUpdate, system);
}

void MasterSystem::OnUpdate(float deltaTime) {
    for (IPreUpdateSystem* system : phases.preUpdate) {
        // Each system runs to its end before the next one starts. One that is finished right after
        // its start gets no step at all.
        system->StartPreUpdate();
        while (!system->IsFinishedPreUpdate()) system->OnPreUpdate(deltaTime);
    }
    // By index, since an update may add and remove systems.
    for (size_t i = 0; i < phases.update.size(); ++i)
        if (phases.update[i]) phases.update[i]->OnUpdate(deltaTime);
    for (IPostUpdateSystem* system : phases.postUpdate) {
        system->StarPostUpdate();
        while (!system->IsFinishedPostUpdate()) system->OnPostUpdate(deltaTime);
    }
}

void MasterSystem::OnUpdateFixedTime(float fixedDeltaTime) {
    for (IUpdateFixedTimeSystem* system : phases.updateFixedTime) system->OnUpdateFixedTime(fixedDeltaTime);
}

void MasterSystem::OnFixedUpdate(float fixedDeltaTime) {
    for (IFixedUpdateSystem* system : phases.fixedUpdate) system->OnFixedUpdate(fixedDeltaTime);
}

void MasterSystem::OnLateUpdate(float deltaTime) {
    for (ILateUpdateSystem* system : phases.lateUpdate) system->OnLateUpdate(deltaTime);
}

void MasterSystem::AddSystem(std::shared_ptr<AGameSystem> system) {
    // Joined first, because the move below leaves the pointer empty.
    Join(phases.update, *system);
    systems.push_back(std::move(system));
}

void MasterSystem::RemoveSystem(const AGameSystem& system) {
    const auto found = std::ranges::find_if(systems, [&](const auto& each) { return each.get() == &system; });
    if (found == systems.end()) return;
    // Blanked and not erased, so that a running OnUpdate keeps its place: removing b from a, b, c
    // leaves a, null, c, and c is still reached at index 2. A system without an update phase casts
    // to null, which changes nothing.
    std::ranges::replace(phases.update, dynamic_cast<IUpdateSystem*>(found->get()), nullptr);
    removedSystems.push_back(*found);
    systems.erase(found);
}

void MasterSystem::RemoveSystem(const std::vector<const AGameSystem*>& targets) {
    for (const AGameSystem* system : targets) RemoveSystem(*system);
}

void MasterSystem::Destructor() {
    // The systems hear of the end while the hub and the entities are still there. The phase lists
    // go before the systems that they point to.
    for (const auto& system : systems) system->OnDestroy();
    phases = {};
    systems.clear();
    entityManager.OnDestroy();
    gameFunction.reset();
    gameEvent.reset();
}

} // namespace Venmora::ECS
