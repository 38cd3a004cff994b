/*
 * Gathers tuning values, item references and prefabs in one data asset, so that systems share a
 * single source for them. A system that implements IBorvaleSystem exposes the asset read-only, and
 * the code it calls fetches what it needs through that interface. Values reach the fields by
 * reflection, which knows them through the REFLECT lists.
 */
#pragma once

#include "engine/scene/Template.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// Declarations are enough here, because these types appear only as arguments of Asset and
// Template. Code that works with one of them includes its header itself.
class AInventoryItemUpgradeDefinition;
class CurrencyGetEffect;
class CurrencyTakeRequirementView;
class GroundSnowRenderingInstance;
class HarvestCurrencyDatabase;
class LocateView;
class PickledInIceEffect;
class RequireInventoryItemView;

// Held by value inside BV_ResourceData, so it needs a REFLECT list of its own for its field to be
// reached.
struct CurrencyTakePointOthersResource {
    Template<RequireInventoryItemView> requireInventoryItemViewPrefab;

    REFLECT(CurrencyTakePointOthersResource, (), requireInventoryItemViewPrefab)
};

// The game's tuning, and the templates that its systems make things from.
class BV_ResourceData : public DataAsset {
public:
    // An item with its table of levels.
    struct ImplementedUpgradableInventoryItemData {
        Asset<UpgradableInventoryItem> type;
        // Kept beside the item because UpgradableInventoryItem itself has no reference to its
        // levels.
        Asset<AInventoryItemUpgradeDefinition> upgradeDefinition;

        REFLECT(ImplementedUpgradableInventoryItemData, (), type, upgradeDefinition)
    };

    int explosivePrice = 5; // in tokens
    Asset<InventoryItemModel> explosiveItemModel;
    Template<EntityComponent> explosivePrefab;
    std::string firstFocusBuildingID; // shown at the start of a run
    std::string firstTalkText;
    Asset<HarvestCurrencyDatabase> harvestCurrencyDatabase;
    Template<CurrencyTakeRequirementView> currencyTakeRequirementViewPrefab;
    CurrencyTakePointOthersResource currencyTakePointOthersResource;
    float fieldItemSearchDistance = 4.53f; // from the player to the marker
    Template<ParticleSystem> snowStormPrefab;
    std::vector<Asset<InstantUpgradeTypeBase>> implementedInstantUpgrades;
    // One entry for each item and its table; nothing here prevents the same item from being
    // entered twice.
    std::vector<ImplementedUpgradableInventoryItemData> implementedUpgradableInventoryItems;
    Template<PickledInIceEffect> pickledInIceEffectPrefab;
    Template<EntityComponent> pickledInIceVFXPrefab;
    Template<EntityComponent> minionPrefab;
    Asset<InventoryItemModel> bootsItemModel;
    Asset<InventoryItemModel> clothesItemModel;
    Asset<HarvestableData> blockType_Snow;
    Asset<Material> snowBlockGroundPlacementMat;
    std::vector<Asset<HarvestableData>> groundSnowRemoveListOnBrokenBlock;
    Template<CurrencyGetEffect> currencyGetEffectPrefab;
    Asset<InventoryItemModel> bigBombModel;
    Template<GroundSnowRenderingInstance> groundSnowRenderingInstancePrefab;
    Template<LocateView> locateViewPrefab;
    // Typed as a bare Transform, so users get the placement and size of the copy and no component
    // of its own.
    Template<Transform> warmPlaceAreaRendererPrefab;
    Template<Transform> warmPlaceAreaRendererOnPlayerPrefab;

    // Each field above is named here. A new one has to be added in both places, or reflection will
    // not see it.
    REFLECT(BV_ResourceData, DataAsset, explosivePrice, explosiveItemModel, explosivePrefab, firstFocusBuildingID,
            firstTalkText, harvestCurrencyDatabase, currencyTakeRequirementViewPrefab, currencyTakePointOthersResource,
            fieldItemSearchDistance, snowStormPrefab, implementedInstantUpgrades, implementedUpgradableInventoryItems,
            pickledInIceEffectPrefab, pickledInIceVFXPrefab, minionPrefab, bootsItemModel, clothesItemModel,
            blockType_Snow, snowBlockGroundPlacementMat, groundSnowRemoveListOnBrokenBlock, currencyGetEffectPrefab,
            bigBombModel, groundSnowRenderingInstancePrefab, locateViewPrefab, warmPlaceAreaRendererPrefab,
            warmPlaceAreaRendererOnPlayerPrefab)
};

// A system that lends the game's resources to the plug-ins it calls.
class IBorvaleSystem {
public:
    // Lets an implementing system be destroyed correctly through a pointer to this interface.
    virtual ~IBorvaleSystem() = default;

    // Returns a reference, so there is no way to report a missing asset: the implementer must have
    // it before anyone calls this.
    virtual const BV_ResourceData& bvResourceData() const = 0;
};

} // namespace Borvale
