#pragma once

// What the game's blocks do when they are dug.

#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"
#include "venmora/core/HapticsType.h"
#include "venmora/ingame/harvest/HarvestPlugins.h"

namespace Borvale {

// Pays the shares of the block that this hit has knocked loose. A minion's are credited at once, all others fly.
class HarvestableCB_CollectCurrency : public IHarvestableCBBase {
public:
    void OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent& harvester,
                                  HarvestableComponent& block) override;
};

// Puts the tool that the block requires into the harvester's hand.
class HarvestableCB_AutoChangeTool : public IHarvestableCBBase {
public:
    void OnHarvestableActCallback(HarvestSystem&, HarvesterComponent& harvester, HarvestableComponent& block) override;
};

// Restarts the debris of the tool in hand.
class HarvestableCB_PlayToolsHarvestVFX : public IHarvestableCBBase {
public:
    void OnHarvestableActCallback(HarvestSystem&, HarvesterComponent& harvester, HarvestableComponent&) override;
};

class HarvestableCB_PlaySFX : public IHarvestableCBBase {
public:
    void OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent&, HarvestableComponent&) override;

    Asset<AudioClip> audioClip;

    REFLECT(HarvestableCB_PlaySFX, IHarvestableCBBase, audioClip)
};

class HarvestableCB_Vibrate : public IHarvestableCBBase {
public:
    void OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent&, HarvestableComponent&) override;

    HapticsType hapticsType = HapticsType::Tiny;

    REFLECT(HarvestableCB_Vibrate, IHarvestableCBBase, hapticsType)
};

} // namespace Borvale
