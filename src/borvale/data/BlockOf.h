#pragma once

#include "venmora/common/Namespaces.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Borvale {

// The block whose trigger or solid body that collider is; null for any other.
inline HarvestableComponent* BlockOf(const Collider& collider) {
    if (auto* block = ComponentBehind<HarvestableComponent>(collider)) return block;
    auto* root = collider.gameObject->GetComponent<EntityComponent>();
    return root ? root->ToEntity().GetComponent<HarvestableComponent>() : nullptr;
}

} // namespace Borvale
