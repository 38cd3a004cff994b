/*
 * Keeps one disc on the ground for each spawned entity with a WarmPlaceComponent, and a further
 * disc parented to the player. The spawn and remove events keep the list in step with the
 * entities, and the late update fits each disc to its place. The player's disc is made at game
 * start and leaves its parent only while FollowFocus moves it below the camera's point of view.
 */
#include "borvale/hud/WarmPlaceAreaRenderingSystem.h"

#include "borvale/data/World.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/components/WarmPlaceComponent.h"
#include "engine/base/Waits.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {

void WarmPlaceAreaRenderingSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &WarmPlaceAreaRenderingSystem::AddDisc);
    gameEvent->onRemovedEntity.Subscribe(this, &WarmPlaceAreaRenderingSystem::RemoveDisc);
    gameEvent->onGameStart.Subscribe(this, &WarmPlaceAreaRenderingSystem::OnGameStart);
    gameEvent->onFocusCamera.Subscribe(this, [this](auto&&...) { gameEvent->onTweenActivate(FollowFocus()); });
    gameEvent->onChangeCameraDistance.Subscribe(this, [this](float distance) { currentCameraDistance = distance; });
}

void WarmPlaceAreaRenderingSystem::OnLateUpdate(float) {
    for (const auto& [place, disc] : renderingTasks) {
        disc->gameObject->SetActive(!place->onlyMeltMode);
        // The scale is the diameter: a trigger of radius 3 gives 6, which fits a prefab one unit
        // across.
        disc->SetLocalScale(Vector3(2 * place->trigger->Radius()));
    }
}

void WarmPlaceAreaRenderingSystem::AddDisc(Entity& entity) {
    const auto* place = entity.GetComponent<WarmPlaceComponent>();
    if (!place) return;
    // An entity announced twice still ends up with one disc.
    RemoveDisc(entity);

    Transform& disc = Instantiate(bvResourceData->warmPlaceAreaRendererPrefab);
    disc.SetPosition(entity.transform->Position());
    renderingTasks.push_back({place, disc});
}

void WarmPlaceAreaRenderingSystem::RemoveDisc(Entity& entity) {
    // An entity without the component looks for null, which AddDisc never stores, so nothing is
    // found. The entry has to go with its entity, as the late update reads through the stored
    // pointer every frame.
    const auto found = std::ranges::find(renderingTasks, entity.GetComponent<WarmPlaceComponent>(), &Disc::place);
    if (found == renderingTasks.end()) return;
    found->transform->gameObject->Destroy();
    renderingTasks.erase(found);
}

void WarmPlaceAreaRenderingSystem::OnGameStart() {
    Transform* player = entityManager->RequireFirst<PlayerGroup>().entity->transform;
    warmPlaceAreaRendererOnPlayerInstance = Instantiate(bvResourceData->warmPlaceAreaRendererOnPlayerPrefab, player);
    currentCameraDistance = Resources().cameraDistanceBase;
}

Routine WarmPlaceAreaRenderingSystem::FollowFocus() {
    co_await WaitUntil([this] { return gameEvent->getFocusing(); });
    const Ref<Transform> disc = warmPlaceAreaRendererOnPlayerInstance;
    const Ref<Transform> player = disc->Parent();
    // The parent doubles as the busy flag: while one routine has detached the disc, a second finds
    // no parent and leaves, so only one moves it and puts it back.
    if (!player) co_return; // an earlier focus has it

    const Vector3 home = disc->LocalPosition();
    disc->SetParent(nullptr);
    while (gameEvent->getFocusing()) {
        const Vector3 lookedAt = LookedAt(*Camera::Main().transform, currentCameraDistance);
        // Height comes from the player, so the disc stays level with them wherever the camera
        // looks.
        disc->SetPosition({lookedAt.x, player->Position().y, lookedAt.z});
        co_await NextFrame();
    }
    disc->SetParent(player.Get());
    disc->SetLocalPosition(home);
}

} // namespace Borvale
