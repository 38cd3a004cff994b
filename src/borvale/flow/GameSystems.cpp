/*
 * Builds the systems that run the game and hands them over as one ordered list. The stage
 * generator is made first and is also kept in a member of GameMain, while the rest are made inside
 * the list itself. What the systems share comes in through their constructors: the save record or
 * one section of it, the resource and sound data, the presenters, and a few callbacks into
 * GameMain. Data passes between systems through these shared objects and the hub's events, since
 * no system in the list is handed another one.
 */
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
    // Systems that take the resources by reference all share this one object. It must therefore be
    // loaded before MakeSystems runs, and must last as long as any system that keeps the
    // reference. LocateViewSystem, for one, only copies its prefab out of it while being
    // constructed.
    const BV_ResourceData& resources = *bvResourceData;
    // Only BVAudioSystem gets the sound definition whole. The others are given single sounds out
    // of it, so a system that needs one more sound gets it as a further constructor argument in
    // the list below.
    const SoundDefinition& sounds = *soundDefinition;
    // The item presenter is looked up once and its inner presenters are passed on.
    // CurrencyTakePointSystem and CurrencyViewSystem get the same currencyPresenter, so an amount
    // changed through one is the amount the other reads. A separate presenter for either would
    // split the balance in two.
    const auto items = outGameUtility->GetPresenter<ItemPresenter>();
    // Made ahead of the list because GameMain keeps its own pointer to it. The list takes the same
    // shared object, not a second one, and puts it eighth, after MissionCountSystem and before
    // MoveSystem. Making it in the list instead would leave the member without the system that
    // really runs.
    dynamicStageGenerateSystem = make_shared<DynamicStageGenerateSystem>(
        bvGameStat, bvResourceData, record, *borvaleStageMasterData, *blockMasterData, propsMasterData);

    // A braced list is evaluated from left to right, so the constructors run in the order written
    // too. That matters where they have effects: SettingsControllSystem puts its settings into the
    // Singleton in its constructor, and the systems ahead of it are constructed before that.
    // LocateViewSystem stands after MoveSystem and CameraSystem, so in a shared phase it reads the
    // player's position after they have run. The lambdas that capture this open windows and find
    // canvases only when called, so GameMain has to outlive the systems that hold them.
    return {
        make_shared<PoolSystem>(),
        make_shared<TweenSystem>(),
        make_shared<LifeTimeSystem>(),
        make_shared<BVAudioSystem>(soundDefinition),
        make_shared<TopDownPlayerInputSystem>(*touchUtility),
        make_shared<InventoryControllSystem>(items->inventoryPresenter),
        make_shared<MissionCountSystem>(record),
        dynamicStageGenerateSystem,
        make_shared<MoveSystem>(),
        make_shared<FollowSystem>(),
        make_shared<AssignSystem>(AssignSystem::Modules{make_shared<AssignModule_FollowerToHarvestable>(),
                                                        make_shared<AssignMoudle_FollowerBuilding>()}),
        make_shared<BVHarvestExtensionSystem>(bvResourceData, record),
        make_shared<HitpointSystem>(),
        make_shared<AssignArrowSystem>(),
        make_shared<WhistleSystem>(record->whistleSaveData, sounds.whistleSound),
        make_shared<TreasureBoxSystem>(*record),
        make_shared<CollectionBuffSystem>(*record, sounds.collectionGetSound, collectionDatabase),
        make_shared<BVGameRuleSystem>(
            bvGameStat, bvResourceData, record, sounds.freezedSound, sounds.newGoalPieceGetSound,
            [this] { return commonWindowUtility->OpenWindow<GoalPieceGetWindow>(); },
            [this] { commonWindowUtility->CloseWindow<GoalPieceGetWindow>(); }),
        make_shared<FreezingSystem>(resources.snowStormPrefab, sounds.snowStormClip),
        make_shared<WarmPlaceSystem>(record, resources.blockType_Snow),
        make_shared<ToolUseSystem>(resources.implementedUpgradableInventoryItems),
        make_shared<InventoryItemUpgradeSystem>(
            saveData->GetSaveData<ItemSaveData>(), record, resources, sounds.newToolGetSound, sounds.toolUpgradeSound,
            [this] { return commonWindowUtility->OpenWindow<NewToolGetWindow>(); },
            [this] { commonWindowUtility->CloseWindow<NewToolGetWindow>(); }),
        make_shared<PickledInIceSystem>(bvResourceData),
        make_shared<CurrencyTakePointSystem>(items->currencyPresenter, record, bvResourceData,
                                             sounds.currencyTakeSound),
        make_shared<ConstructionSystem>(record),
        make_shared<FieldItemCollectSystem>(record->fieldItemCollectSaveData),
        make_shared<SealedEntityInBlockSystem>(record),
        make_shared<CanvasOpenFieldSystem>([this](const Type& type) { return canvases->GetCanvas(type); }),
        make_shared<ResourceConvertSystem>(resources.minionPrefab, record),
        make_shared<FieldItemSearchSystem>(resources),
        make_shared<BVFastTravelSystem>(),
        make_shared<InstantUpgradeSystem>(resources.implementedInstantUpgrades, record->instantUpgradeSaveData),
        make_shared<CommonTutorialSystem>(record->commonTutorialSaveData, *touchUtility),
        make_shared<TutorialQuestSystem>(record->tutorialQuestSaveData, sounds.tutorialQuestClearSound),
        make_shared<CameraSystem>(),
        make_shared<HumanRenderingSystem>(),
        make_shared<GroundSnowRenderingSystem>(bvGameStat, resources),
        make_shared<ConvertFromSnowBlockToGroundSnowSystem>(resources.blockType_Snow, bvGameStat, resources, record),
        make_shared<WarmPlaceAreaRenderingSystem>(bvResourceData),
        make_shared<TutorialArrowSystem>(),
        make_shared<ZoomInOutSystem>(),
        make_shared<VirtualPadSystem>(*touchUtility),
        make_shared<CurrencyViewSystem>(items->currencyPresenter, resources.currencyGetEffectPrefab,
                                        resources.bigBombModel),
        make_shared<LocateViewSystem>(resources),
        make_shared<SettingsControllSystem>(),
        make_shared<ExplosiveSystem>(record->explosiveSaveData, resources.explosivePrice, resources.explosiveItemModel,
                                     resources.explosivePrefab, sounds.explosionSE, sounds.putExplosiveSE),
        make_shared<RandomItemSystem>(record->randomItemListSaveData),
        make_shared<RandomItemSpawnerSystem>(),
    };
}

} // namespace Borvale
