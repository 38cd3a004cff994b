#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/SoundDefinition.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/flow/BVGameRuleSystem.h"
#include "borvale/flow/GameMain.h"
#include "venmora/core/save/SaveData.h"
#include "venmora/ecs/presets/LifeTimeSystem.h"
#include "venmora/ecs/presets/PoolSystem.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/assign/AssignModule_FollowerToHarvestable.h"
#include "venmora/ingame/assign/AssignSystem.h"
#include "venmora/ingame/camera/CameraSystem.h"
#include "venmora/ingame/follow/FollowSystem.h"
#include "venmora/ingame/movement/MoveSystem.h"
#include "venmora/ingame/movement/TopDownPlayerInputSystem.h"
#include "venmora/outgame/OutGameUtility.h"
#include "venmora/outgame/item/ItemPresenter.h"

namespace Borvale {

// The order here is the order of every update phase and of every event's handlers.
MasterSystem::Systems GameMain::MakeSystems() {
    using std::make_shared;
    [[maybe_unused]] const BV_ResourceData& resources = *bvResourceData;
    const SoundDefinition& sounds = *soundDefinition;
    [[maybe_unused]] const auto items = outGameUtility->GetPresenter<ItemPresenter>();

    return {
        // 0 PoolSystem
        make_shared<PoolSystem>(),
        // 1 TweenSystem
        make_shared<TweenSystem>(),
        // 2 LifeTimeSystem
        make_shared<LifeTimeSystem>(),
        // 3 BVAudioSystem
        // 4 TopDownPlayerInputSystem
        make_shared<TopDownPlayerInputSystem>(*touchUtility),
        // 5 InventoryControllSystem
        // 6 MissionCountSystem
        // 7 DynamicStageGenerateSystem
        // 8 MoveSystem
        make_shared<MoveSystem>(),
        // 9 FollowSystem
        make_shared<FollowSystem>(),
        // 10 AssignSystem
        make_shared<AssignSystem>(AssignSystem::Modules{make_shared<AssignModule_FollowerToHarvestable>()}),
        // 11 BVHarvestExtensionSystem
        // 12 HitpointSystem
        // 13 AssignArrowSystem
        // 14 WhistleSystem
        // 15 TreasureBoxSystem
        // 16 CollectionBuffSystem
        // 17 BVGameRuleSystem
        make_shared<BVGameRuleSystem>(bvGameStat, bvResourceData, record, sounds.freezedSound),
        // 18 FreezingSystem
        // 19 WarmPlaceSystem
        // 20 ToolUseSystem
        // 21 InventoryItemUpgradeSystem
        // 22 PickledInIceSystem
        // 23 CurrencyTakePointSystem
        // 24 ConstructionSystem
        // 25 FieldItemCollectSystem
        // 26 SealedEntityInBlockSystem
        // 27 CanvasOpenFieldSystem
        // 28 ResourceConvertSystem
        // 29 FieldItemSearchSystem
        // 30 BVFastTravelSystem
        // 31 InstantUpgradeSystem
        // 32 CommonTutorialSystem
        // 33 TutorialQuestSystem
        // 34 CameraSystem
        make_shared<CameraSystem>(),
        // 35 HumanRenderingSystem
        // 36 GroundSnowRenderingSystem
        // 37 ConvertFromSnowBlockToGroundSnowSystem
        // 38 WarmPlaceAreaRenderingSystem
        // 39 TutorialArrowSystem
        // 40 ZoomInOutSystem
        // 41 VirtualPadSystem
        // 42 CurrencyViewSystem
        // 43 LocateViewSystem
        // 44 SettingsControllSystem
        // 45 ExplosiveSystem
        // 46 RandomItemSystem
        // 47 RandomItemSpawnerSystem
    };
}

} // namespace Borvale
