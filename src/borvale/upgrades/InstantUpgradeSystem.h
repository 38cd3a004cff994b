#pragma once

#include "borvale/data/save/SavePieces.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"
#include "venmora/ecs/system/Phases.h"

namespace Borvale {

class IInstantUpgradeUpdatable;

// Runs the timed boosts. A boost runs for as long as the save has an entry for it; getting it again adds to its time.
class InstantUpgradeSystem : public AGameSystem, public IUpdateSystem, public ISystemUseUI<InstantUpgradeCanvas> {
public:
    using Boost = Asset<InstantUpgradeTypeBase>;

    InstantUpgradeSystem(std::vector<Boost> implementedUpgrades, Piece<InstantUpgradeSaveData> instantUpgradeSaveData)
        : implementedUpgrades(std::move(implementedUpgrades)),
          instantUpgradeSaveData(std::move(instantUpgradeSaveData)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    // Brings back the boosts of the save.
    void OnGameStart();
    void OnUpgrade(const Boost& type);
    void OnDepriveUpgrade(const Boost& type);
    void ApplyUpgrade(const Boost& type);
    void End(const std::string& id);
    // Takes it out of the save and off the screen.
    void Forget(const std::string& id);
    // Empty when no boost has that id.
    Boost Find(const std::string& id) const;

    std::vector<Boost> implementedUpgrades;
    Piece<InstantUpgradeSaveData> instantUpgradeSaveData;
    std::vector<Asset<IInstantUpgradeUpdatable>> instantUpgradeUpdatables;
    bool isStarted = false;
};

} // namespace Borvale
