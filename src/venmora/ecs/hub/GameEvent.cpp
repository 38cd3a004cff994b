#include "venmora/ecs/hub/GameEvent.h"

namespace Venmora::ECS {

// Here rather than inline, so that the code for so many fields is compiled once.
GameEvent::GameEvent() = default;
GameEvent::~GameEvent() = default;

} // namespace Venmora::ECS
