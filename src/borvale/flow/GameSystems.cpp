#include "borvale/building/BuildingHelpers.h"
#include "borvale/building/ConstructionSystem.h"
#include "borvale/building/CurrencyTakePointSystem.h"
#include "borvale/cold/FreezingSystem.h"
#include "borvale/cold/PickledInIceSystem.h"
#include "borvale/cold/WarmPlaceSystem.h"
#include "borvale/collection/CollectionBuffSystem.h"
#include "borvale/collection/TreasureBoxSystem.h"
#include "borvale/converter/ResourceConvertSystem.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/SoundDefinition.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/digging/BVHarvestExtensionSystem.h"
#include "borvale/explosives/ExplosiveSystem.h"
#include "borvale/field/FieldItemCollectSystem.h"
#include "borvale/field/FieldItemSearchSystem.h"
#include "borvale/field/SealedEntityInBlockSystem.h"
#include "borvale/flow/BVGameRuleSystem.h"
#include "borvale/flow/GameMain.h"
#include "borvale/hud/CurrencyViewSystem.h"
#include "borvale/hud/HumanRenderingSystem.h"
#include "borvale/hud/LocateViewSystem.h"
#include "borvale/hud/SettingsControllSystem.h"
#include "borvale/hud/WarmPlaceAreaRenderingSystem.h"
#include "borvale/hud/ZoomInOutSystem.h"
#include "borvale/quests/CommonTutorialSystem.h"
#include "borvale/quests/TutorialArrowSystem.h"
#include "borvale/quests/TutorialQuestSystem.h"
#include "borvale/random_items/RandomItemSpawnerSystem.h"
#include "borvale/random_items/RandomItemSystem.h"
#include "borvale/snow/ConvertFromSnowBlockToGroundSnowSystem.h"
#include "borvale/snow/GroundSnowRenderingSystem.h"
#include "borvale/sound/BVAudioSystem.h"
#include "borvale/stage/DynamicStageGenerateSystem.h"
#include "borvale/travel/BVFastTravelSystem.h"
#include "borvale/upgrades/CanvasOpenFieldSystem.h"
#include "borvale/upgrades/InstantUpgradeSystem.h"
#include "borvale/upgrades/InventoryControllSystem.h"
#include "borvale/upgrades/InventoryItemUpgradeSystem.h"
#include "borvale/upgrades/RewardWindows.h"
#include "borvale/upgrades/ToolUseSystem.h"
#include "borvale/whistle/AssignArrowSystem.h"
#include "borvale/whistle/WhistleSystem.h"
#include "venmora/core/save/SaveData.h"
#include "venmora/ecs/presets/LifeTimeSystem.h"
#include "venmora/ecs/presets/PoolSystem.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/assign/AssignModule_FollowerToHarvestable.h"
#include "venmora/ingame/assign/AssignSystem.h"
#include "venmora/ingame/camera/CameraSystem.h"
#include "venmora/ingame/combat/HitpointSystem.h"
#include "venmora/ingame/follow/FollowSystem.h"
#include "venmora/ingame/movement/MoveSystem.h"
#include "venmora/ingame/movement/TopDownPlayerInputSystem.h"
#include "venmora/ingame/movement/VirtualPadSystem.h"
#include "venmora/outgame/OutGameUtility.h"
#include "venmora/outgame/item/ItemPresenter.h"
#include "venmora/outgame/item/ItemSaveData.h"
#include "venmora/outgame/mission/MissionCountSystem.h"
#include "venmora/window/CommonWindowUtility.h"

namespace Borvale {

// The order here is the order of every update phase and of every event's handlers.
MasterSystem::Systems GameMain::MakeSystems() {
    using std::make_shared;
    const BV_ResourceData& resources = *bvResourceData;
    const SoundDefinition& sounds = *soundDefinition;
    const auto items = outGameUtility->GetPresenter<ItemPresenter>();
    dynamicStageGenerateSystem = make_shared<DynamicStageGenerateSystem>(
        bvGameStat, bvResourceData, record, *borvaleStageMasterData, *blockMasterData, propsMasterData);

    return {
        // 0 PoolSystem
        make_shared<PoolSystem>(),
        // 1 TweenSystem
        make_shared<TweenSystem>(),
        // 2 LifeTimeSystem
        make_shared<LifeTimeSystem>(),
        // 3 BVAudioSystem
        make_shared<BVAudioSystem>(soundDefinition),
        // 4 TopDownPlayerInputSystem
        make_shared<TopDownPlayerInputSystem>(*touchUtility),
        // 5 InventoryControllSystem
        make_shared<InventoryControllSystem>(items->inventoryPresenter),
        // 6 MissionCountSystem
        make_shared<MissionCountSystem>(record),
        // 7 DynamicStageGenerateSystem
        dynamicStageGenerateSystem,
        // 8 MoveSystem
        make_shared<MoveSystem>(),
        // 9 FollowSystem
        make_shared<FollowSystem>(),
        // 10 AssignSystem
        make_shared<AssignSystem>(AssignSystem::Modules{make_shared<AssignModule_FollowerToHarvestable>(),
                                                        make_shared<AssignMoudle_FollowerBuilding>()}),
        // 11 BVHarvestExtensionSystem
        make_shared<BVHarvestExtensionSystem>(bvResourceData, record),
        // 12 HitpointSystem
        make_shared<HitpointSystem>(),
        // 13 AssignArrowSystem
        make_shared<AssignArrowSystem>(),
        // 14 WhistleSystem
        make_shared<WhistleSystem>(record->whistleSaveData, sounds.whistleSound),
        // 15 TreasureBoxSystem
        make_shared<TreasureBoxSystem>(*record),
        // 16 CollectionBuffSystem
        make_shared<CollectionBuffSystem>(*record, sounds.collectionGetSound, collectionDatabase),
        // 17 BVGameRuleSystem
        make_shared<BVGameRuleSystem>(
            bvGameStat, bvResourceData, record, sounds.freezedSound, sounds.newGoalPieceGetSound,
            [this] { return commonWindowUtility->OpenWindow<GoalPieceGetWindow>(); },
            [this] { commonWindowUtility->CloseWindow<GoalPieceGetWindow>(); }),
        // 18 FreezingSystem
        make_shared<FreezingSystem>(resources.snowStormPrefab, sounds.snowStormClip),
        // 19 WarmPlaceSystem
        make_shared<WarmPlaceSystem>(record, resources.blockType_Snow),
        // 20 ToolUseSystem
        make_shared<ToolUseSystem>(resources.implementedUpgradableInventoryItems),
        // 21 InventoryItemUpgradeSystem
        make_shared<InventoryItemUpgradeSystem>(
            saveData->GetSaveData<ItemSaveData>(), record, resources, sounds.newToolGetSound, sounds.toolUpgradeSound,
            [this] { return commonWindowUtility->OpenWindow<NewToolGetWindow>(); },
            [this] { commonWindowUtility->CloseWindow<NewToolGetWindow>(); }),
        // 22 PickledInIceSystem
        make_shared<PickledInIceSystem>(bvResourceData),
        // 23 CurrencyTakePointSystem
        make_shared<CurrencyTakePointSystem>(items->currencyPresenter, record, bvResourceData,
                                             sounds.currencyTakeSound),
        // 24 ConstructionSystem
        make_shared<ConstructionSystem>(record),
        // 25 FieldItemCollectSystem
        make_shared<FieldItemCollectSystem>(record->fieldItemCollectSaveData),
        // 26 SealedEntityInBlockSystem
        make_shared<SealedEntityInBlockSystem>(record),
        // 27 CanvasOpenFieldSystem
        make_shared<CanvasOpenFieldSystem>([this](const Type& type) { return canvases->GetCanvas(type); }),
        // 28 ResourceConvertSystem
        make_shared<ResourceConvertSystem>(resources.minionPrefab, record),
        // 29 FieldItemSearchSystem
        make_shared<FieldItemSearchSystem>(resources),
        // 30 BVFastTravelSystem
        make_shared<BVFastTravelSystem>(),
        // 31 InstantUpgradeSystem
        make_shared<InstantUpgradeSystem>(resources.implementedInstantUpgrades, record->instantUpgradeSaveData),
        // 32 CommonTutorialSystem
        make_shared<CommonTutorialSystem>(record->commonTutorialSaveData, *touchUtility),
        // 33 TutorialQuestSystem
        make_shared<TutorialQuestSystem>(record->tutorialQuestSaveData, sounds.tutorialQuestClearSound),
        // 34 CameraSystem
        make_shared<CameraSystem>(),
        // 35 HumanRenderingSystem
        make_shared<HumanRenderingSystem>(),
        // 36 GroundSnowRenderingSystem
        make_shared<GroundSnowRenderingSystem>(bvGameStat, resources),
        // 37 ConvertFromSnowBlockToGroundSnowSystem
        make_shared<ConvertFromSnowBlockToGroundSnowSystem>(resources.blockType_Snow, bvGameStat, resources, record),
        // 38 WarmPlaceAreaRenderingSystem
        make_shared<WarmPlaceAreaRenderingSystem>(bvResourceData),
        // 39 TutorialArrowSystem
        make_shared<TutorialArrowSystem>(),
        // 40 ZoomInOutSystem
        make_shared<ZoomInOutSystem>(),
        // 41 VirtualPadSystem
        make_shared<VirtualPadSystem>(*touchUtility),
        // 42 CurrencyViewSystem
        make_shared<CurrencyViewSystem>(items->currencyPresenter, resources.currencyGetEffectPrefab,
                                        resources.bigBombModel),
        // 43 LocateViewSystem
        make_shared<LocateViewSystem>(resources),
        // 44 SettingsControllSystem
        make_shared<SettingsControllSystem>(),
        // 45 ExplosiveSystem
        make_shared<ExplosiveSystem>(record->explosiveSaveData, resources.explosivePrice, resources.explosiveItemModel,
                                     resources.explosivePrefab, sounds.explosionSE, sounds.putExplosiveSE),
        // 46 RandomItemSystem
        make_shared<RandomItemSystem>(record->randomItemListSaveData),
        // 47 RandomItemSpawnerSystem
        make_shared<RandomItemSpawnerSystem>(),
    };
}

} // namespace Borvale
