#pragma once

#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/support/GameTest.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Borvale {

// What stands on a cell of the running game; null when nothing does.
inline HarvestableComponent* BlockAt(int line, int cell, int layer = GridSnappingComponent::BlockLayer) {
    const Entity* block = GameTest::Entities().GetFirstFromPredicate<BVBlockGroup>([&](const Entity& entity) {
        return entity.Get<GridSnappingComponent>().position == Vector3Int(line, cell, layer);
    });
    return block ? block->GetComponent<HarvestableComponent>() : nullptr;
}

inline HarvestableComponent* SnowAt(int line, int cell) {
    return BlockAt(line, cell, GridSnappingComponent::SnowLayer);
}

} // namespace Borvale
