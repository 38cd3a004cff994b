/*
 * Builds the entity on demand and links it with its data components in both directions.
 */
#include "venmora/ecs/entity/EntityComponent.h"

namespace Venmora::ECS {

Entity& EntityComponent::ToEntity() {
    if (owner) return *owner;
    owner = std::make_unique<Entity>(*gameObject);
    for (const auto& component : components) {
        // Empty places in the list are skipped.
        if (!component) continue;
        owner->AddComponent(*component);
        component->owner = owner.get();
    }
    return *owner;
}

} // namespace Venmora::ECS
