#pragma once

#include "borvale/data/components/FastTravelPointComponent.h"
#include "venmora/ecs/system/EntityManager.h"

namespace Borvale {

// The sleigh at the other end of the point's pair; null while that has not been placed.
inline Entity* PartnerOf(const EntityManager& entities, const FastTravelPointComponent& point) {
    return entities.GetFirstFromPredicate<FastTravelPointGroup>([&](const Entity& other) {
        return &other != point.owner && other.Get<FastTravelPointComponent>().id == point.id;
    });
}

} // namespace Borvale
