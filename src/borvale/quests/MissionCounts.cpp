/*
 * Turns hub events into mission progress in two ways. Broken blocks, freed minions and tool
 * upgrades add one for each matching event, while buildings and owned items are counted again in
 * full, so repeated events cannot count twice. SetCountEvent subscribes with the object as the
 * key, and DeleteCountEvent must drop each of those subscriptions.
 */
#include "borvale/quests/MissionCounts.h"

#include "borvale/data/assets/Items.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/field/Releases.h"
#include "engine/base/Log.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/harvest/HarvestableData.h"
#include "venmora/outgame/mission/MissionCountSystem.h"

namespace Borvale {

void MissionCount_BreakBlock::SetCountEvent() {
    Hub().cbCompletedHarvest.Subscribe(this, [this](const HarvestableComponent& block, const auto&) {
        // The data behind the handles is compared, not the handles.
        const auto isItsKind = [&](const Asset<HarvestableData>& kind) { return *kind == *block.data; };
        if (targetBlocks.empty() || std::ranges::any_of(targetBlocks, isItsKind)) CountOne();
    });
}

void MissionCount_Construction::SetCountEvent() {
    Hub().onConstruct.Subscribe(this, [this](const BuildingComponent& building, int newLevel) {
        // The total is read from the save, so the new level must be stored there before
        // onConstruct fires, or the count lags behind by one building.
        if (Counts(building.id, newLevel)) SetProgress(TotalCount());
    });
}

int MissionCount_Construction::TotalCount() const {
    const auto counts = [this](const auto& saved) { return Counts(saved.buildingId, saved.currentLevel); };
    return static_cast<int>(std::ranges::count_if(system->borvaleSaveData->constructDatas, counts));
}

bool MissionCount_Construction::Counts(std::string_view buildingId, int level) const {
    // Higher levels count too: with a target of 2, buildings at levels 1, 2 and 3 give a count of
    // 2.
    return level >= targetLevel && buildingId.find(targetBuildingID) != std::string_view::npos;
}

void MissionCount_GetInventoryItem::SetCountEvent() {
    // The trailing pack swallows whatever else an event passes, so one handler fits both events.
    const auto recount = [this](const Asset<InventoryItemModel>& item, auto...) {
        if (std::ranges::any_of(itemTypes, [&](const auto& listed) { return IsSameItem(listed, item); }))
            SetProgress(TotalCount());
    };
    Hub().onGetInventoryItem.Subscribe(this, recount);
    // A tool that is bought at the workshop is announced by this alone.
    Hub().onUnlockedInventoryItem.Subscribe(this, recount);
}

void MissionCount_GetInventoryItem::DeleteCountEvent() {
    Hub().onGetInventoryItem.Unsubscribe(this);
    Hub().onUnlockedInventoryItem.Unsubscribe(this);
}

int MissionCount_GetInventoryItem::TotalCount() const {
    // Each listed item counts once, whatever its quantity: owning two of three listed kinds gives
    // 2. The cref passes the hub's callback without copying it.
    return static_cast<int>(std::ranges::count_if(itemTypes, std::cref(Hub().onCheckHasInventoryItem)));
}

void MissionCount_RescueMinion::SetCountEvent() {
    Hub().onReleasedSealedEntity.Subscribe(this, [this](const SealedInBlockTargetComponent& sealed) {
        if (sealed.brokenAttribute.As<RSE_Minion>()) CountOne();
    });
}

void MissionCount_ToolUpgrade::SetCountEvent() {
    Hub().onUpgradedInventoryItem.Subscribe(this, [this](const Asset<UpgradableInventoryItem>& item) {
        if (IsSameItem(item, targetModel)) CountOne();
    });
}

void MissionCount_ToolUpgrade::OnStartedMissionCount(AGameSystem&) {
    // Upgrades made before the mission count as well: starting at level 2 sets the progress to 2,
    // and the next upgrade makes it 3. At -1 the progress is left alone.
    const int level = Hub().GetUpgradableItemCurrentLevel(targetModel);
    if (level == -1)
        Log::Error("[MissionCount_ToolUpgrade] currentLevel is -1");
    else
        SetProgress(level);
}

} // namespace Borvale
