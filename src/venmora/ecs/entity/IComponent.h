#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::ECS {

class Entity;

// Base of the data that an entity carries. A subclass is a struct of fields, registered with `types.Add<X>()`.
struct IComponent {
    virtual ~IComponent() = default;

    Entity* owner = nullptr; // set when the entity is built

    REFLECT(IComponent, ())
};

} // namespace Venmora::ECS
