#pragma once

#include "venmora/outgame/mission/AMissionCountTypeAttribute.h"

// The ways in which the game's events advance a mission.
namespace Borvale {

// Base of a count type whose copy is all of it.
template <class Self>
class CopiedCountType : public AMissionCountTypeAttribute {
public:
    std::unique_ptr<AMissionCountTypeAttribute> CreateCopy() const final {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

// One for each block that is broken.
class MissionCount_BreakBlock : public CopiedCountType<MissionCount_BreakBlock> {
public:
    void SetCountEvent() override;
    void DeleteCountEvent() override { Hub().cbCompletedHarvest.Unsubscribe(this); }

    std::vector<Asset<HarvestableData>> targetBlocks; // empty for every kind

    REFLECT(MissionCount_BreakBlock, AMissionCountTypeAttribute, targetBlocks)
};

// How many buildings of a kind have reached a level.
class MissionCount_Construction : public CopiedCountType<MissionCount_Construction>,
                                  public IMissionTotalCountable,
                                  public IMissionViewNumberOffsetControllable {
public:
    void SetCountEvent() override;
    void DeleteCountEvent() override { Hub().onConstruct.Unsubscribe(this); }
    int TotalCount() const override;
    int ViewNumberOffset() const override { return viewNumberOffset; }

    std::string targetBuildingID; // any part of their ids
    int targetLevel = 0;
    int viewNumberOffset = 0;

    REFLECT(MissionCount_Construction, AMissionCountTypeAttribute, targetBuildingID, targetLevel, viewNumberOffset)

private:
    bool Counts(std::string_view buildingId, int level) const;
};

// How many of the listed items the player owns.
class MissionCount_GetInventoryItem : public CopiedCountType<MissionCount_GetInventoryItem>,
                                      public IMissionTotalCountable {
public:
    void SetCountEvent() override;
    void DeleteCountEvent() override;
    int TotalCount() const override;

    std::vector<Asset<InventoryItemModel>> itemTypes;

    REFLECT(MissionCount_GetInventoryItem, AMissionCountTypeAttribute, itemTypes)
};

// For a mission that is advanced from elsewhere, as by a ReachPosChecker.
class MissionCount_None : public CopiedCountType<MissionCount_None> {
public:
    void SetCountEvent() override {}
    void DeleteCountEvent() override {}
};

// One for each minion that is freed.
class MissionCount_RescueMinion : public CopiedCountType<MissionCount_RescueMinion> {
public:
    void SetCountEvent() override;
    void DeleteCountEvent() override { Hub().onReleasedSealedEntity.Unsubscribe(this); }
};

// The level of an item, counted from 0.
class MissionCount_ToolUpgrade : public CopiedCountType<MissionCount_ToolUpgrade> {
public:
    void SetCountEvent() override;
    void DeleteCountEvent() override { Hub().onUpgradedInventoryItem.Unsubscribe(this); }
    void OnStartedMissionCount(AGameSystem& calledSystem) override;

    Asset<UpgradableInventoryItem> targetModel;

    REFLECT(MissionCount_ToolUpgrade, AMissionCountTypeAttribute, targetModel)
};

} // namespace Borvale
