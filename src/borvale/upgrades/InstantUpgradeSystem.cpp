/*
 * Drives boosts from the save's list of applied upgrades, which holds the time each has left.
 * Getting a boost adds an entry and applies its effect; each update counts the entries down, ends
 * those that ran out and redraws the canvas. Boosts that need a call per frame are held in a
 * second list, which must gain and lose them together with the entries.
 */
#include "borvale/upgrades/InstantUpgradeSystem.h"

#include "borvale/upgrades/InstantUpgradeCanvas.h"
#include "borvale/upgrades/InstantUpgradeTypeBase.h"
#include "venmora/ecs/hub/GameEvent.h"

namespace Borvale {

void InstantUpgradeSystem::SetupEvents() {
    gameEvent->onGetInstantUpgrade.Subscribe(this, &InstantUpgradeSystem::OnUpgrade);
    gameEvent->onForceDepriveInstantUpgrade.Subscribe(this, &InstantUpgradeSystem::OnDepriveUpgrade);
    gameEvent->onGameStart.Subscribe(this, &InstantUpgradeSystem::OnGameStart);
}

void InstantUpgradeSystem::OnUpdate(float deltaTime) {
    if (!isStarted) return; // loading costs a boost no time

    auto& running = instantUpgradeSaveData->appliedUpgrades;
    // Ids are copied and ended after the loop, because ending a boost erases from the list being
    // walked.
    std::vector<std::string> expired;
    for (auto& entry : running) {
        entry.remainTime -= deltaTime;
        if (entry.remainTime <= 0) expired.push_back(entry.id);
    }
    for (size_t i = expired.size(); i-- > 0;) End(expired[i]);
    // Walking backwards means that a boost which drops out during its own update does not make
    // another miss its turn.
    for (size_t i = instantUpgradeUpdatables.size(); i-- > 0;) instantUpgradeUpdatables.at(i)->OnUpdate(deltaTime);
    canvas1->UpdateView(*instantUpgradeSaveData);
}

void InstantUpgradeSystem::OnGameStart() {
    isStarted = true;
    for (const auto& entry : instantUpgradeSaveData->appliedUpgrades)
        if (const Boost type = Find(entry.id)) ApplyUpgrade(type);
    canvas1->Initialize([this](const std::string& id) { return Find(id).Get(); }, *instantUpgradeSaveData);
}

void InstantUpgradeSystem::OnUpgrade(const Boost& type) {
    if (auto* entry = FindById(instantUpgradeSaveData->appliedUpgrades, type->id)) {
        // The effect is already on, so only time is added: with 4 seconds left and a duration of
        // 10, it now runs for 14.
        entry->remainTime += type->duration;
        return;
    }
    instantUpgradeSaveData->appliedUpgrades.push_back({type->id, type->duration});
    ApplyUpgrade(type);
}

void InstantUpgradeSystem::OnDepriveUpgrade(const Boost& type) {
    Forget(type->id);
    std::erase(instantUpgradeUpdatables, type.As<IInstantUpgradeUpdatable>());
    if (const auto deprivable = type.As<IInstantUpgradeDeprivable>()) deprivable->OnDeprive(*this);
}

void InstantUpgradeSystem::ApplyUpgrade(const Boost& type) {
    type->Apply(*this);
    if (auto updatable = type.As<IInstantUpgradeUpdatable>()) instantUpgradeUpdatables.push_back(std::move(updatable));
}

void InstantUpgradeSystem::End(const std::string& id) {
    // An id that no implemented boost has must still be forgotten, or its entry would expire again
    // at every update.
    if (const Boost type = Find(id))
        OnDepriveUpgrade(type);
    else
        Forget(id);
}

void InstantUpgradeSystem::Forget(const std::string& id) {
    std::erase_if(instantUpgradeSaveData->appliedUpgrades, [&](const auto& entry) { return entry.id == id; });
    canvas1->HideView(id);
}

InstantUpgradeSystem::Boost InstantUpgradeSystem::Find(const std::string& id) const {
    const auto found = std::ranges::find(implementedUpgrades, id, [](const Boost& type) { return type->id; });
    return found == implementedUpgrades.end() ? nullptr : *found;
}

} // namespace Borvale
