#pragma once

// The bar that floats over a block from the moment it is first dug.

#include "engine/base/Task.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::Ingame::HealthBars {

// Does nothing when the block has its bar already.
void Show(HarvestCanvas& canvas, HarvestableComponent& block);
// Keeps the block's bar over it and eases the trailing fill.
void Follow(const HarvestableComponent& block, float deltaTime);
// Takes the bar from the block at once. The routine drains it where the block stood, hides it and pools it.
Routine Release(HarvestCanvas& canvas, HarvestableComponent& block);

} // namespace Venmora::Ingame::HealthBars
