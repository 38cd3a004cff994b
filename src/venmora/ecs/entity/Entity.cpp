/*
 * Sets up an entity's tables and files its components under their ids.
 */
#include "venmora/ecs/entity/Entity.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeRegistry.h"

namespace Venmora::ECS {

// Both tables get their full size here, so any valid id or slot can index them without a bounds
// check.
Entity::Entity(GameObject& object)
    : gameObject(&object),
      transform(object.transform),
      components(ECSDefinition::ComponentCount()),
      groupIds(ECSDefinition::ComponentGroupCount()) {}

void Entity::AddComponent(IComponent& component) {
    // The id comes from the object's actual class, not from the reference's.
    const size_t id = ECSDefinition::GetComponentId(TypeRegistry::InstanceOf(component).type->id);
    components[id] = &component;
    bits.set(id);
}

void Entity::FailMissing(TypeId component) const {
    Fail("The entity \"{}\" has no {}", gameObject->name, component->name);
}

} // namespace Venmora::ECS
