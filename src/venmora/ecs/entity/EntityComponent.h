#pragma once

#include "venmora/ecs/entity/Entity.h"

namespace Venmora::ECS {

// Makes an entity of its scene object, and owns that entity and its data components.
// In content: "EntityComponent": {"MoveComponent": {"moveSpeed": 6}, "PlayerInputCompoennt": {}}.
class EntityComponent : public Component {
public:
    // Built on the first call and the same ever after. Announcing it is up to the caller.
    Entity& ToEntity();

    std::vector<std::unique_ptr<IComponent>> components;

    static constexpr std::string_view Shorthand = "components";
    REFLECT(EntityComponent, Component, components)

private:
    std::unique_ptr<Entity> owner;
};

} // namespace Venmora::ECS
