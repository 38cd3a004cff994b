#pragma once

#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Engine {
class Type;
} // namespace Engine

namespace Venmora::ECS {
class AGameCanvas;
} // namespace Venmora::ECS

namespace Borvale {

class IGameCanvasOpenableField;

// Opens a spot's canvas when the player steps onto it, and closes it when the player leaves.
class CanvasOpenFieldSystem : public AGameSystem {
public:
    explicit CanvasOpenFieldSystem(std::function<AGameCanvas*(const Type&)> getCanvas)
        : GetCanvas(std::move(getCanvas)) {}

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Entity& entity);
    void OnEnter(Entity& spot, const Collider& other);
    void OnExit(Entity& spot, const Collider& other);
    // Null when the spot names no canvas that can be opened, or none at all: such a spot opens nothing.
    IGameCanvasOpenableField* CanvasOf(const Entity& spot) const;

    std::function<AGameCanvas*(const Type&)> GetCanvas;
};

} // namespace Borvale
