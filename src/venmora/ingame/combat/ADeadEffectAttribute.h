#pragma once

#include "engine/base/Tracked.h"
#include "engine/reflect/Reflect.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::Ingame {

// What becomes of a character when it dies.
class ADeadEffectAttribute : public Tracked {
public:
    // Called at every spawn.
    virtual void Setup(Entity&) {}
    virtual void PlayDeadEffect(Entity& entity, AGameSystem& calledSystem) = 0;

    REFLECT(ADeadEffectAttribute, ())
};

} // namespace Venmora::Ingame
