/*
 * Keeps each item's count and level in a save entry found by saveKey, and reads everything else
 * from the database. Finding an item raises the count, an upgrade trades copies for a level, and
 * applying buffs reads the level of that moment. The canvas gets callbacks at game start and asks
 * for fresh data through them, naming items by key. Looking up an entry creates it and so makes
 * the item owned, which is why the callbacks that take UI data go through FindOwned first.
 */
#include "borvale/collection/CollectionBuffSystem.h"

#include "borvale/collection/CollectionBuff.h"
#include "borvale/collection/CollectionCanvas.h"
#include "borvale/collection/CollectionItem.h"
#include "venmora/core/HapticsType.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {

void CollectionBuffSystem::SetupEvents() {
    gameEvent->onGetCollectionItem.Subscribe(this, &CollectionBuffSystem::OnGetCollectionItem);
    gameEvent->onApplyCollectionItemsBuff.Subscribe(this, &CollectionBuffSystem::ApplyBuffs);
    gameEvent->onGameStart.Subscribe(this, &CollectionBuffSystem::OnGameStart);
    gameEvent->onShowNewCollectionItemPanel.Subscribe(this, &CollectionBuffSystem::OnShowNewCollectionItemPanel);
}

void CollectionBuffSystem::OnGameStart() {
    // The callbacks hold this, so the canvas must not call them once the system is gone.
    canvas1->SetupUI({
        .GetCollection = [this] { return GetCurrentCollectionUIDataList(); },
        .GetNewCollectionUIData = [this](const CollectionUIData& data) { return GetCurrentCollectionUIData(data); },
        .GetCanUpgrade = [this](const CollectionUIData& data) { return GetCanUpgrade(data); },
        .OnUpgrade = [this](const CollectionUIData& data) { OnClickedUpgradeButton(data); },
        // Closing the list hands control back, so it must not open while something else has taken that away.
        .GetCanShow = [this] { return gameStat->playable; },
        .OnClickShowButton = [this] { ShowUI(); },
        .OnClickCloseButton = [this] { CloseUI(); },
        .OnClickCollectButton = [this] { CheckShowButtonUI(); },
    });
    // Brings the button back for a player who already earned it, as the flag is part of the save.
    if (collectionSaveData->isShown) canvas1->ShowCollectionButton();
    // A null item stands for all owned items, so the player starts with every saved buff.
    ApplyBuffs(nullptr, *entityManager->RequireFirst<PlayerGroup>().entity);
}

void CollectionBuffSystem::OnGetCollectionItem(const Asset<CollectionItem>& item) const {
    // A first find creates the entry at level 1 and counts in the same step, so the first copy
    // also goes towards an upgrade.
    ++GetCollectionSaveData(*item).currentCount;
    if (gameEvent->onPlaySoundBV) gameEvent->onPlaySoundBV(collectionGetSound);
}

void CollectionBuffSystem::OnShowNewCollectionItemPanel(const Asset<CollectionItem>& item) const {
    canvas1->ShowNewCollectionPanel(UIDataOf(*item));
    gameEvent->onChangePlayable(false);
}

void CollectionBuffSystem::ApplyBuffs(const Asset<CollectionItem>& item, Entity& target) {
    if (item) return ApplyBuff(*item, target);
    for (const CollectionItem* owned : GetCurrentCollectionItems()) ApplyBuff(*owned, target);
}

void CollectionBuffSystem::ApplyBuff(const CollectionItem& item, Entity& target) {
    item.buff->ApplyBuff(GetCollectionSaveData(item).currentLevel, target, *this);
}

std::vector<const CollectionItem*> CollectionBuffSystem::GetCurrentCollectionItems() const {
    const auto& known = collectionDatabase->items;
    std::vector<const CollectionItem*> owned;
    // Walking the save rather than the database gives the order of finding. Entries whose key the
    // database lacks are passed over but stay in the save.
    for (const Entry& entry : collectionSaveData->items)
        if (const auto found = std::ranges::find(known, entry.saveKey, &CollectionItem::saveKey); found != known.end())
            owned.push_back(found->Get());
    return owned;
}

const CollectionItem* CollectionBuffSystem::FindOwned(const std::string& saveKey) const {
    const auto owned = GetCurrentCollectionItems();
    const auto found = std::ranges::find(owned, saveKey, &CollectionItem::saveKey);
    return found == owned.end() ? nullptr : *found;
}

CollectionBuffSystem::Entry& CollectionBuffSystem::GetCollectionSaveData(const CollectionItem& item) const {
    auto& entries = collectionSaveData->items;
    const auto found = std::ranges::find(entries, item.saveKey, &Entry::saveKey);
    // Use the reference at once rather than storing it, since a later call may add another entry
    // to the same container.
    return found != entries.end() ? *found : entries.emplace_back(Entry{.saveKey = item.saveKey, .currentLevel = 1});
}

CollectionUIData CollectionBuffSystem::UIDataOf(const CollectionItem& item) const {
    const Entry& entry = GetCollectionSaveData(item);
    return {
        .saveKey = item.saveKey,
        .displayName = item.displayName,
        .icon = item.icon,
        .desc = item.desc,
        .currentLevel = entry.currentLevel,
        .currentCount = entry.currentCount,
        .maxCount = item.maxCount,
        .initialValue = item.buff->GetInitialValue(),
        .valueBefore = item.buff->GetValueNow(entry.currentLevel),
        .valueAfter = item.buff->GetValueAfterUpgrade(entry.currentLevel),
        .valueDisplayTemplate = item.buff->ValueDisplayTemplate(),
    };
}

std::vector<CollectionUIData> CollectionBuffSystem::GetCurrentCollectionUIDataList() const {
    std::vector<CollectionUIData> list;
    for (const CollectionItem* item : GetCurrentCollectionItems()) list.push_back(UIDataOf(*item));
    return list;
}

CollectionUIData CollectionBuffSystem::GetCurrentCollectionUIData(const CollectionUIData& uiData) const {
    const CollectionItem* item = FindOwned(uiData.saveKey);
    // Data for an item that is not owned goes back unchanged, so the canvas still has something to
    // show.
    return item ? UIDataOf(*item) : uiData;
}

bool CollectionBuffSystem::GetCanUpgrade(const CollectionUIData& uiData) const {
    const CollectionItem* item = FindOwned(uiData.saveKey);
    return item && GetCollectionSaveData(*item).currentCount >= item->maxCount;
}

void CollectionBuffSystem::OnClickedUpgradeButton(const CollectionUIData& uiData) const {
    const CollectionItem* item = FindOwned(uiData.saveKey);
    if (!item) return;
    Entry& entry = GetCollectionSaveData(*item);
    ++entry.currentLevel;
    // Spare copies carry over: with a maxCount of 5, a count of 7 leaves 2. The count is not
    // tested here, so GetCanUpgrade has to be asked beforehand.
    entry.currentCount -= item->maxCount;
}

void CollectionBuffSystem::ShowUI() const {
    gameEvent->onChangePlayable(false);
    Vibrate(HapticsType::Light);
    canvas1->SetCollectionButtonInteractable(false);
}

void CollectionBuffSystem::CloseUI() const {
    gameEvent->onChangePlayable(true);
    Vibrate(HapticsType::Tiny);
}

void CollectionBuffSystem::CheckShowButtonUI() const {
    // The exchange sets the flag and returns its old value, so the button is revealed on the first
    // collect and later ones change nothing.
    if (!std::exchange(collectionSaveData->isShown, true)) canvas1->ShowCollectionButton();
}

void CollectionBuffSystem::Vibrate(HapticsType type) const {
    // The event can be without a handler, so it is tested before the call, as the sound is.
    if (gameEvent->onVibrate) gameEvent->onVibrate(type);
}

} // namespace Borvale
