#pragma once

#include "venmora/ecs/entity/IComponent.h"

#include <concepts>

namespace Venmora::ECS {

// Documents which components a plug-in expects on its entity:
//
//     static constexpr RequireECSComponentAttribute<LeaderComponent> Requires{};
template <class... Components>
struct RequireECSComponentAttribute {
    static_assert((std::derived_from<Components, IComponent> && ...),
                  "[RequireECSComponentAttribute] can only be used with ECSComponent derived types.");

    using componentTypes = TypeList<Components...>;
};

} // namespace Venmora::ECS
