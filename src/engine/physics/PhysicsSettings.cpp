/*
 * Works the rules into one mask per layer.
 */
#include "engine/physics/PhysicsSettings.h"

namespace Engine {

void PhysicsSettings::OnLoaded() {
    for (const Rule& rule : rules) {
        for (Layer other; other.number < std::ssize(touched); ++other.number) {
            if (rule.touchesOnly.Contains(other) && !rule.ignores.Contains(other)) continue;
            // Cleared on both sides, so the matrix stays symmetric and one layer's rule is enough.
            touched.at(rule.layer.number).bits &= ~LayerMask::Of(other).bits;
            touched.at(other.number).bits &= ~LayerMask::Of(rule.layer).bits;
        }
    }
}

} // namespace Engine
