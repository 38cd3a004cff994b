/*
 * Holds a throw for each loose body, and applies them all once at the start.
 */
#include "borvale/movies/PartsSpreadSimulator.h"

#include "engine/physics/Rigidbody.h"
#include "venmora/common/VectorExtensions.h"

namespace Borvale {

void PartsSpreadSimulator::SetDefs() {
    // Emptying the list keeps a second call from adding the same bodies again.
    for (const Ref<Rigidbody>& body : std::exchange(rbs.items, {}))
        if (body) defs.push_back({.rb = body});
}

void PartsSpreadSimulator::Randomize() {
    for (Def& def : defs) {
        def.force = Vector3Extensions::GetRandomizeVector() * randomizeRange + forceOffset;
        def.torque = Vector3Extensions::GetRandomizeVector() * randomizeRange;
    }
}

void PartsSpreadSimulator::Start() {
    for (const Def& def : defs) {
        if (!def.rb) continue;
        // Must come first, as a kinematic body does not respond to impulses.
        def.rb->isKinematic = false;
        def.rb->AddImpulse(def.force);
        def.rb->AddTorqueImpulse(def.torque);
    }
}

} // namespace Borvale
