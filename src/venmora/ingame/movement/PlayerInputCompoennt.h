#pragma once

#include "venmora/ingame/movement/MoveComponent.h"

namespace Venmora::Ingame {

// Marks the entity that the finger steers.
struct PlayerInputCompoennt : IComponent {};

struct MovePlayerGroup : ComponentGroup<MovePlayerGroup, PlayerInputCompoennt, MoveComponent> {};

} // namespace Venmora::Ingame
