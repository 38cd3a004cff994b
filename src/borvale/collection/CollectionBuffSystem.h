#pragma once

#include "borvale/data/save/BorvaleSaveData.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Borvale {

class CollectionDatabase;
struct CollectionUIData;

// Keeps the collection: counts what is found, trades duplicates for levels, and puts the buffs on whoever asks. An item
// is owned from the moment the save has an entry for it.
class CollectionBuffSystem : public AGameSystem, public ISystemUseUI<CollectionCanvas> {
public:
    CollectionBuffSystem(const BorvaleSaveData& saveData, Asset<AudioClip> collectionGetSound,
                         Asset<CollectionDatabase> collectionDatabase)
        : collectionSaveData(saveData.collectionSaveData),
          collectionGetSound(std::move(collectionGetSound)),
          collectionDatabase(std::move(collectionDatabase)) {}

    void SetupEvents() override;

private:
    using Entry = BorvaleSaveData::CollectionItemData;

    void OnGameStart();
    void OnGetCollectionItem(const Asset<CollectionItem>& item) const;
    void OnShowNewCollectionItemPanel(const Asset<CollectionItem>& item) const;
    void ApplyBuffs(const Asset<CollectionItem>& item, Entity& target);
    void ApplyBuff(const CollectionItem& item, Entity& target);

    // In the order in which they were found, without those that the database lacks.
    std::vector<const CollectionItem*> GetCurrentCollectionItems() const;
    // Null when it is not owned.
    const CollectionItem* FindOwned(const std::string& saveKey) const;
    // Adds the entry if there is none.
    Entry& GetCollectionSaveData(const CollectionItem& item) const;
    CollectionUIData UIDataOf(const CollectionItem& item) const;

    std::vector<CollectionUIData> GetCurrentCollectionUIDataList() const;
    CollectionUIData GetCurrentCollectionUIData(const CollectionUIData& uiData) const;
    bool GetCanUpgrade(const CollectionUIData& uiData) const;
    // The new level counts from the next time that buffs are applied.
    void OnClickedUpgradeButton(const CollectionUIData& uiData) const;
    void ShowUI() const;
    void CloseUI() const;
    void CheckShowButtonUI() const;
    void Vibrate(HapticsType type) const;

    Piece<BorvaleSaveData::CollectionHolderData> collectionSaveData;
    Asset<AudioClip> collectionGetSound;
    Asset<CollectionDatabase> collectionDatabase;
};

} // namespace Borvale
