/*
 * Defines the record of a run as one object made of nested pieces, plain lists and a block grid.
 * Pieces are held by shared pointer, so a system can keep one and change it in place, while the
 * lists hold their entries by value and are searched by id. CopyWhilePreservingPersistentData
 * makes the record for the next run. It copies the contents of the chosen pieces, never their
 * pointers, so the old and the new save stay independent.
 */
#pragma once

#include "borvale/data/save/BlockSaveData.h"
#include "borvale/data/save/CurrencyRequirement.h"
#include "borvale/data/save/SavePieces.h"
#include "venmora/common/SerializableDictionary.h"
#include "venmora/core/save/ISaveData.h"
#include "venmora/outgame/mission/AMissionSaveData.h"

namespace Borvale {

// Everything about a run that outlasts the process, except currencies and inventory. Systems change it in place.
class BorvaleSaveData : public ISaveData, public IPersistentSaveData {
public:
    struct TutorialQuestSaveData {
        // Carried into a new run together with the current quest's record, so the count and that
        // record stay in step.
        int tutorialQuestProgress = 0; // the number of quests passed
        Piece<OutGame::TutorialQuestSaveData> currentQuestSaveData = std::make_shared<OutGame::TutorialQuestSaveData>();

        REFLECT(TutorialQuestSaveData, (), tutorialQuestProgress, currentQuestSaveData)
    };

    struct TemporaryRandomItemSaveData {
        std::string id;
        int64_t finishTime = 0; // a date in its serial form

        REFLECT(TemporaryRandomItemSaveData, (), id, finishTime)
    };

    struct RandomItemListSaveData {
        std::vector<TemporaryRandomItemSaveData> temporaryDatas;
        std::vector<std::string> hasUsedItemIds;

        REFLECT(RandomItemListSaveData, (), temporaryDatas, hasUsedItemIds)
    };

    struct CollectionItemData {
        std::string saveKey;
        int currentLevel = 0;
        int currentCount = 0;

        REFLECT(CollectionItemData, (), saveKey, currentLevel, currentCount)
    };

    // Holds nothing but values, so a plain assignment copies it in full for a new run.
    struct CollectionHolderData {
        bool isShown = false;
        std::vector<CollectionItemData> items;

        REFLECT(CollectionHolderData, (), isShown, items)
    };

    struct TreasureBoxData {
        SerializableDictionary<std::string, bool> treasureBoxOpened;

        REFLECT(TreasureBoxData, (), treasureBoxOpened)
    };

    struct WhistleSaveData {
        bool isShown = false;

        REFLECT(WhistleSaveData, (), isShown)
    };

    struct CommonTutorialSaveData {
        bool hasCompletedTutorial_Move = false;

        REFLECT(CommonTutorialSaveData, (), hasCompletedTutorial_Move)
    };

    // Keyed by buildingId, not id, so FindById and FindOrAddById do not compile for it.
    struct ConstructData {
        std::string buildingId;
        int currentLevel = 0;

        REFLECT(ConstructData, (), buildingId, currentLevel)
    };

    // The payments belong to currentLevel: at level 2 they count towards entry 2 of the price
    // table, which leads to level 3.
    struct CurrencyTakePointData {
        std::string id;
        int currentLevel = 0;
        std::vector<CurrencyRequirement> remainRequirements; // what has been paid at this level

        REFLECT(CurrencyTakePointData, (), id, currentLevel, remainRequirements)
    };

    struct ToolUpgradeData {
        std::string id;
        int level = 0;

        REFLECT(ToolUpgradeData, (), id, level)
    };

    struct SealedInBlockTargetData {
        std::string id;
        bool collected = false;

        REFLECT(SealedInBlockTargetData, (), id, collected)
    };

    // A new run keeps the quests passed, the collection and the buttons that have been revealed.
    std::shared_ptr<ISaveData> CopyWhilePreservingPersistentData() const override;

    // Like the other pieces, it is created with the save, and the copy for a new run dereferences
    // it without a check, so it must not be null.
    Piece<TutorialQuestSaveData> tutorialQuestSaveData = std::make_shared<TutorialQuestSaveData>();
    Piece<ExplosiveSaveData> explosiveSaveData = std::make_shared<ExplosiveSaveData>();
    Piece<RandomItemListSaveData> randomItemListSaveData = std::make_shared<RandomItemListSaveData>();
    Piece<CollectionHolderData> collectionSaveData = std::make_shared<CollectionHolderData>();
    Piece<TreasureBoxData> treasureBoxData = std::make_shared<TreasureBoxData>();
    Piece<WhistleSaveData> whistleSaveData = std::make_shared<WhistleSaveData>();
    bool isGameStartEffectPlayed = false;
    // Not carried over: in a new run each entry starts with isDirty false, so no block counts as
    // broken.
    BlockSaveData blockSaveData;
    Piece<CommonTutorialSaveData> commonTutorialSaveData = std::make_shared<CommonTutorialSaveData>();
    // Entries lie in the vector itself, so appending one may move the others; a reference or
    // pointer to an entry must not be kept across an addition. The same goes for the other lists
    // here.
    std::vector<ConstructData> constructDatas;
    std::vector<CurrencyTakePointData> currencyTakePointDatas;
    Piece<FieldItemCollectSaveData> fieldItemCollectSaveData = std::make_shared<FieldItemCollectSaveData>();
    Piece<InstantUpgradeSaveData> instantUpgradeSaveData = std::make_shared<InstantUpgradeSaveData>();
    std::vector<ToolUpgradeData> toolUpgradeDatas;
    // The slots inside an entry are pieces, so a slot's record stays where it is even when this
    // list grows.
    std::vector<ResourceConverterSaveData> resourceConverterSaveDatas;
    std::vector<SealedInBlockTargetData> sealedInBlockTargetDatas;
    // Starts at Nowhere, for which IsSet gives false, since 999999 is not below 999998; a new run
    // therefore begins with no stored position.
    Piece<PositionSaveData> positionSaveData = std::make_shared<PositionSaveData>();

    // A new field has to be added to this list as well, and to CopyWhilePreservingPersistentData
    // if it is to outlast the run.
    REFLECT(BorvaleSaveData, (ISaveData, IPersistentSaveData), tutorialQuestSaveData, explosiveSaveData,
            randomItemListSaveData, collectionSaveData, treasureBoxData, whistleSaveData, isGameStartEffectPlayed,
            blockSaveData, commonTutorialSaveData, constructDatas, currencyTakePointDatas, fieldItemCollectSaveData,
            instantUpgradeSaveData, toolUpgradeDatas, resourceConverterSaveDatas, sealedInBlockTargetDatas,
            positionSaveData)
};

} // namespace Borvale
