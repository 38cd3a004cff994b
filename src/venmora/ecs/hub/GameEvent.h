#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Provider.h"
#include "engine/base/Task.h"
#include "engine/scene/Asset.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::ECS {

// The hub on which the systems of a scene meet; they never call each other. An Event announces a fact or asks for an
// action, and its handlers run in the order of the system list. A Provider is served by exactly one party.
class GameEvent {
public:
    GameEvent();
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;
    ~GameEvent();

    // Hands a routine to the runner, which first steps it in its next update.
    Provider<void(Routine)> onTweenActivate;
    Provider<void(HapticsType)> onVibrate;
    // The entity manager hears these two before any system.
    Event<Entity&> onSpawnedEntity;
    Event<Entity&> onRemovedEntity;

    // A null follower leaves the camera where it is.
    Event<CameraFollowerComponent*, Camera&> onSetCamera;
    // Glides to the object, runs the routine there, glides back, then calls the function if there is one.
    Event<CameraFollowerComponent*, GameObject&, Routine, std::function<void()>> onFocusCamera;
    Event<float> onChangeCameraDistance;
    Event<float /*seconds*/> onStartShakeCamera;
    Provider<bool(const Vector3& position)> onIsAngleOfView;
    Provider<bool()> getFocusing;

    // Gives those who were sent.
    Provider<std::vector<AssigneeComponent*>(AssignerComponent&, const std::vector<AssigneeComponent*>&,
                                             AssignTargetComponent&)>
        onForceAssign;
    Event<HarvestableComponent&> onForceReleaseAllHarvester;

    Event<AttackerComponent&> onAttacked;
    // A negative amount heals.
    Event<const std::vector<HitpointComponent*>&, int /*amount*/, bool /*isCritical*/> onDamage;
    Event<HitpointComponent&> onDead;
    Event<HitpointComponent&> onForceDisactivateHPBar;

    Event<HarvesterComponent&, HarvestableComponent&> onStartHarvest;
    Event<HarvestableComponent&> onForceEndAllHarvest;
    // One hit, now. True when it broke the block.
    Provider<bool(HarvesterComponent&, HarvestableComponent&)> onForceHarvest;
    Event<HarvestableComponent&, HarvesterComponent&> cbStartedHarvest;
    Event<HarvestableComponent&, HarvesterComponent&> cbPreHarvesting;
    Event<HarvestableComponent&, HarvesterComponent&> cbPostHarvesting;
    Event<HarvestableComponent&, HarvesterComponent&> cbEndedHarvest;
    Event<HarvestableComponent&, const std::vector<HarvesterComponent*>&> cbCompletedHarvest;
    Provider<bool(HarvesterComponent&, HarvestableComponent&)> fncCheckHarvestable;

    Event<LeaderComponent&, FollowerComponent&> cbFollowerFounded;
    Event<LeaderComponent&, FollowerComponent&> onStartFollow;
    Event<LeaderComponent&, const std::vector<FollowerComponent*>&> onLostFollower;

    Event<const Asset<AMissionDefinition>&, int /*amount*/> onMissionProgressed;
    Event<const Asset<AMissionDefinition>&, int /*progress*/> onForceChangeMissionProgress;
    Event<const Asset<AMissionDefinition>&, const std::shared_ptr<AMissionSaveData>&> onStartedMissionCount;
    Event<const Asset<AMissionDefinition>&> onEndedMissionCount;
    // Empty once the last quest is done.
    Provider<Asset<AMissionDefinition>()> fncGetCurrentQuestDef;

    Event<const Vector3& /*position*/> onSpawnRandomItem;
    Event<const std::string& /*id*/, float /*seconds*/> onSetFieldItemSaveData;
    Event<const std::string& /*id*/, float /*seconds*/> onAddTimer;

    Event<Transform&> onGenerateAssignArrow;
    Event<> onRemoveAssignArrow;

    Event<const Asset<Borvale::CollectionItem>&> onShowNewCollectionItemPanel;
    Event<const Asset<Borvale::CollectionItem>&> onGetCollectionItem;
    // An empty item stands for all that are owned.
    Event<const Asset<Borvale::CollectionItem>&, Entity&> onApplyCollectionItemsBuff;

    Provider<void()> onForceSave;
    // The stages of loading: the scene's entities are announced; the stage is generated; the player may act.
    Event<> onPreloadedGame;
    Event<> onGameStart;
    Event<> onFinishedLoading;
    Provider<Routine()> fncCleanMemory;
    Event<const Borvale::StateOnGameClear&> onGameClearBV;
    Event<Entity& /*player*/> onGameFailedBV;

    Event<> cbUsedBigBomb;
    Event<Borvale::BuildingComponent&, int /*newLevel*/> onConstruct;
    Event<> cbConstructEffectCompleted;
    Event<Borvale::CurrencyTakePointComponent&> onCompletedTake;
    Event<Borvale::CurrencyTakePointComponent&> cbTake;

    // A routine that generates the stage anew about the target.
    Provider<Routine(Transform& target, std::function<void(float)> onProgress)> onRestartPreGenerate;
    Provider<Vector3()> fncGetPlayerInitPosOnMap;

    Event<Borvale::FieldItemComponent&> onGetFieldItem;
    Provider<bool(const std::string& id)> fncCheckFieldItemCollected;
    Event<const Asset<InventoryItemModel>&> onStartSearchFieldItem;

    Event<const Asset<Borvale::InstantUpgradeTypeBase>&> onGetInstantUpgrade;
    Event<const Asset<Borvale::InstantUpgradeTypeBase>&> onForceDepriveInstantUpgrade;
    Event<const Asset<Borvale::UpgradableInventoryItem>&> onUnlockedInventoryItem;
    Event<const Asset<Borvale::UpgradableInventoryItem>&> onUpgradedInventoryItem;
    Provider<int(const Asset<Borvale::UpgradableInventoryItem>&)> GetUpgradableItemCurrentLevel;

    Event<Borvale::SealedInBlockTargetComponent&> onReleasedSealedEntity;
    Event<Borvale::SealedInBlockTargetComponent&> onForcedReleaseSealedEntity;
    Event<Borvale::FastTravelPointComponent&> cbFastTraveled;
    Event<bool /*isPlayable*/> onChangePlayable;

    Event<const Asset<InventoryItemModel>&, int /*amount*/> onGetInventoryItem;
    Provider<bool(const Asset<InventoryItemModel>&)> onCheckHasInventoryItem;
    Provider<int(const Asset<InventoryItemModel>&)> onCheckInventoryItemAmount;
    // False when there are not enough.
    Provider<bool(const Asset<InventoryItemModel>&, int amount)> onConsumeInventoryItem;

    // Plays the clip once on a pooled entity. Null for an empty clip.
    Provider<SpawnSoundComponent*(const Asset<AudioClip>&)> onPlaySoundBV;
    Event<> onPlaySoundPreset_UIClick;
    Event<HarvestableComponent&> onForcedRemoveSnowBlock;

    Provider<int(const Asset<CurrencyModel>&)> GetCurrentCurrencyAmount;
    // False when there is not enough.
    Provider<bool(const Asset<CurrencyModel>&, int amount)> onConsumeCurrency;
    Event<const Asset<CurrencyModel>&> onChangedCurrencyAmount;
    // Icons fly from that screen point and credit the amount as they arrive.
    Event<Vector2, const Asset<CurrencyModel>&, int /*amount*/> onGetCurrencyEffectable;
    Event<const Asset<CurrencyModel>&, int /*amount*/> onGetCurrency;

    Event<Borvale::LocateViewTarget&, const std::optional<Range<float>>& /*hideRange*/, float /*playerDistance*/>
        onShowLocateView;
    Event<Borvale::LocateViewTarget&> onHideLocateView;
    Event<Transform& /*parent*/, Transform& /*target*/> onGenerateTutorialArrow;
    Event<> onRemoveTutorialArrow;
};

} // namespace Venmora::ECS
