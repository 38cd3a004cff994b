/*
 * Puts the player back where the save left off, brings along the minions freed earlier, and turns
 * the player's death and the finding of goal pieces into their outcomes. Preloading has to come
 * before the game start, because OnPreloadedGame sets the player that the later handlers use
 * unchecked. From then on each update stores the player's place in the shared position record.
 * Removed blocks and finished constructions only raise a flag, which the update turns into
 * navigation mesh work.
 */
#include "borvale/flow/BVGameRuleSystem.h"

#include "borvale/data/BV_GameState.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/Items.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/upgrades/RewardWindows.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/hub/GameFunction.h"
#include "venmora/ecs/system/EntityManager.h"
#include "venmora/ingame/camera/CameraFollowerComponent.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/ingame/movement/MoveComponent.h"
#include "venmora/ingame/movement/MoveSystem.h"

namespace Borvale {

namespace {

// Looks for walkable ground in ever wider spheres about the centre.
template <class Accept>
std::optional<Vector3> FindGroundNear(const Vector3& center, Accept accept) {
    // Try i strays at most 2 * i from the centre, so the first guess lies within 2 and the ninth
    // within 18, and the sampling may reach 2 further. The guesses are random, so an empty result
    // does not prove that there is no ground, and callers need a fallback.
    constexpr int Tries = 9;
    constexpr float Reach = 2;
    for (int i = 1; i <= Tries; ++i) {
        const Vector3 guess = center + Random::InsideUnitSphere() * (Reach * static_cast<float>(i));
        const std::optional<Vector3> ground = Navigation::SamplePosition(guess, Reach);
        if (ground && accept(*ground)) return ground;
    }
    return {};
}

} // namespace

// The position record is read through this-> because the parameter of the same name has already
// been moved from. That relies on borvaleSaveData being declared ahead of saveData in the class.
BVGameRuleSystem::BVGameRuleSystem(BV_GameState& bvGameState, Asset<BV_ResourceData> bvResourceData,
                                   std::shared_ptr<BorvaleSaveData> borvaleSaveData, Asset<AudioClip> freezedSound,
                                   Asset<AudioClip> newGoalPieceGetSound,
                                   std::function<GoalPieceGetWindow*()> openWindow, std::function<void()> closeWindow)
    : bvGameState(bvGameState),
      bvResourceData(std::move(bvResourceData)),
      borvaleSaveData(std::move(borvaleSaveData)),
      saveData(this->borvaleSaveData->positionSaveData),
      freezedSound(std::move(freezedSound)),
      newGoalPieceGetSound(std::move(newGoalPieceGetSound)),
      OpenNewGoalPieceWindow(std::move(openWindow)),
      CloseNewGoalPieceWindow(std::move(closeWindow)) {}

void BVGameRuleSystem::SetupEvents() {
    gameEvent->onPreloadedGame.Subscribe(this, &BVGameRuleSystem::OnPreloadedGame);
    gameEvent->onDead.Subscribe(this, &BVGameRuleSystem::OnDead);
    gameEvent->onGameStart.Subscribe(this, &BVGameRuleSystem::OnGameStart);
    gameEvent->onGameStart.Subscribe(this, &BVGameRuleSystem::SetInitCamera);
    gameEvent->onChangePlayable.Subscribe(this, &BVGameRuleSystem::OnChangePlayable);
    gameEvent->onGetFieldItem.Subscribe(this, &BVGameRuleSystem::OnGetFieldItem);
    gameEvent->onRemovedEntity.Subscribe(this, &BVGameRuleSystem::OnRemovedEntity);
    gameEvent->cbConstructEffectCompleted.Subscribe(this, &BVGameRuleSystem::RegisterUpdateNavMeshTask);
}

void BVGameRuleSystem::OnUpdate(float) {
    UpdateNavMesh();
    // A player who is being carried may be over water, which is no place to resume in.
    if (!player || !player->Get<MoveComponent>().enable) return;
    saveData->playerPos = player->transform->Position();
    saveData->playerRot = player->transform->Rotation();
}

void BVGameRuleSystem::OnPreloadedGame() {
    // Given only when absent, so loading a save does not add a second set.
    for (const auto& outfit : {bvResourceData->bootsItemModel, bvResourceData->clothesItemModel})
        if (!gameEvent->onCheckHasInventoryItem(outfit)) gameEvent->onGetInventoryItem(outfit, 1);

    player = entityManager->RequireFirst<PlayerGroup>().entity;
    player->transform->SetRotation(glm::normalize(saveData->playerRot));
    // Without a saved position the player stays where the scene put it.
    if (saveData->IsSet()) player->transform->SetPosition(saveData->playerPos);
}

void BVGameRuleSystem::OnGameStart() {
    // The mesh comes first, since the checks below sample it. The player's position is settled
    // next, because the minions are placed around it.
    bvGameState.navMeshSurface->BuildNavMesh();
    CheckPlayerPosition();
    // Counts collected records by a part of their id: with three collected, two of them containing
    // "MinionInIce", two minions are spawned. Uncollected ones are still in their blocks and do
    // not count.
    const auto rescued = std::ranges::count_if(borvaleSaveData->sealedInBlockTargetDatas, [](const auto& sealed) {
        return sealed.collected && sealed.id.find("MinionInIce") != std::string::npos;
    });
    for (int i = 0; i < rescued; ++i) BringRescuedMinion();
}

void BVGameRuleSystem::CheckPlayerPosition() const {
    // Any ground nearby is proof enough. The player is not moved onto the point found, and is only
    // sent to the initial position when all the tries fail.
    if (FindGroundNear(player->transform->Position(), [](const Vector3&) { return true; })) return;
    Log::Warning("[BVGameRuleSystem] Player position is invalid. So reset to initial position.");
    player->transform->SetPosition(gameEvent->fncGetPlayerInitPosOnMap());
}

void BVGameRuleSystem::BringRescuedMinion() const {
    Entity& minion = gameFunction->onSpawnEntityFromPool(bvResourceData->minionPrefab);
    gameEvent->onSpawnedEntity(minion);

    // Ground behind a wall of blocks would not do: the minion could never follow.
    const Vector3 playerPosition = player->transform->Position();
    const auto isReachable = [&](const Vector3& ground) {
        return Navigation::CalculatePath(playerPosition, ground).status == PathStatus::Complete;
    };
    // A minion never steps back, so it starts as far off as it would stop, where there is room.
    auto& follower = minion.Get<FollowerComponent>();
    // With a stopping distance of 3, ground 2.5 away is refused and ground 3 away may be taken.
    // The distance is tested first, so that no path is calculated for ground that is too close
    // anyway.
    std::optional<Vector3> place = FindGroundNear(playerPosition, [&](const Vector3& ground) {
        return glm::distance(ground, playerPosition) >= follower.navMeshAgent->stoppingDistance && isReachable(ground);
    });
    // A second round of fresh guesses gives up the distance but still insists on a complete path.
    if (!place) place = FindGroundNear(playerPosition, isReachable);
    if (!place) {
        // A friend once freed is never lost: it starts where the player stands, and follows from there.
        Log::Error("[BVGameRuleSystem] Failed to find a place to spawn a friend.");
        place = playerPosition;
    }
    // The agent itself is moved, and before following starts, so that it sets out from its new
    // place on the mesh.
    follower.navMeshAgent->Warp(*place);
    gameEvent->onStartFollow(player->Get<LeaderComponent>(), follower);
}

void BVGameRuleSystem::SetInitCamera() const {
    gameEvent->onSetCamera(&player->Get<CameraFollowerComponent>(), Camera::Main());
}

void BVGameRuleSystem::OnChangePlayable(bool isPlayable) const {
    // Only the loss of control matters here: it ends a movement under way, which would otherwise
    // have no one to stop it.
    if (isPlayable) return;
    entityManager->Foreach<PlayerGroup>([](PlayerGroup& group) { StopMoving(*group.data4); });
}

void BVGameRuleSystem::OnDead(HitpointComponent& hitpoint) const {
    // Other entities with hitpoints die through the same event, and must not end the run.
    if (hitpoint.owner != player) return;
    gameEvent->onPlaySoundBV(freezedSound);
    gameEvent->onGameFailedBV(*player);
}

void BVGameRuleSystem::OnGetFieldItem(const FieldItemComponent& fieldItem) {
    const auto piece = fieldItem.getItemData.As<FieldCollectInventoryItem>();
    // Both the item's type and its id have to match. Any other pick-up passes without a window.
    if (!piece || piece->id.find("goalpiece") == std::string::npos) return;
    const Ref<GoalPieceGetWindow> window = OpenNewGoalPieceWindow();
    window->contentRoot.pieceImage->sprite = piece->sprite;
    window->contentRoot.pieceNameText->SetText(piece->itemName);
    PauseForReward(*this, newGoalPieceGetSound, *window->footerRoot.button, CloseNewGoalPieceWindow);
}

void BVGameRuleSystem::OnRemovedEntity(Entity& entity) {
    // Several blocks removed in one frame raise the same flag, and so cost one mesh update and not
    // one each.
    if (entity.Has<HarvestableComponent>()) RegisterUpdateNavMeshTask();
}

// One update runs at a time. All that is asked for meanwhile becomes the next.
void BVGameRuleSystem::UpdateNavMesh() {
    if (updateNavmeshIE.Step()) return;
    // The flag is lowered as the update is created, so a request made while it runs raises it
    // again. Three blocks lost during one update lead to a single further update.
    if (std::exchange(requiredUpdateNavMesh, false)) updateNavmeshIE = bvGameState.navMeshSurface->UpdateNavMesh();
}

} // namespace Borvale
