/*
 * Links trigger volumes in the world to canvases. Whenever an entity with a
 * CanvasOpenFieldComponent spawns, the system subscribes to its enter and exit handlers. Contacts
 * by the player then look up the canvas by the type that the spot names, through the function
 * given to the constructor, and show or hide it.
 */
#include "borvale/upgrades/CanvasOpenFieldSystem.h"

#include "borvale/data/World.h"
#include "borvale/data/components/CanvasOpenFieldComponent.h"
#include "engine/physics/Collider.h"
#include "venmora/ecs/entity/Entity.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/hub/GameEvent.h"

namespace Borvale {

void CanvasOpenFieldSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &CanvasOpenFieldSystem::OnSpawnedEntity);
}

void CanvasOpenFieldSystem::OnSpawnedEntity(Entity& entity) {
    const auto* spot = entity.GetComponent<CanvasOpenFieldComponent>();
    if (!spot) return;
    // OnEnter and OnExit need the spot's entity as well as the collider, so both handlers are told
    // whose they are.
    spot->triggerEnterHandler->owner = spot->triggerExitHandler->owner = &entity;
    spot->triggerEnterHandler->onTriggerEnter.Subscribe(this, &CanvasOpenFieldSystem::OnEnter);
    spot->triggerExitHandler->onTriggerExit.Subscribe(this, &CanvasOpenFieldSystem::OnExit);
}

void CanvasOpenFieldSystem::OnEnter(Entity& spot, const Collider& other) {
    if (other.gameObject->tag != PlayerTag) return;
    IGameCanvasOpenableField* canvas = CanvasOf(spot);
    if (canvas && !canvas->isShow()) canvas->Show(*this, spot.Get<CanvasOpenFieldComponent>());
}

void CanvasOpenFieldSystem::OnExit(Entity& spot, const Collider& other) {
    if (other.gameObject->tag != PlayerTag) return;
    IGameCanvasOpenableField* canvas = CanvasOf(spot);
    if (canvas && canvas->isShow()) canvas->Hide(*this);
}

IGameCanvasOpenableField* CanvasOpenFieldSystem::CanvasOf(const Entity& spot) const {
    const Type* type = spot.Get<CanvasOpenFieldComponent>().targetCanvas.type();
    // A dynamic_cast of null gives null, so a missing type, a missing canvas and a canvas of
    // another kind all end alike.
    return dynamic_cast<IGameCanvasOpenableField*>(type ? GetCanvas(*type) : nullptr);
}

} // namespace Borvale
