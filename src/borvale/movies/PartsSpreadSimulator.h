#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

#include <vector>

namespace Borvale {

// Flings loose parts about as soon as it starts.
class PartsSpreadSimulator : public Component {
public:
    struct Def {
        Ref<Rigidbody> rb;
        Vector3 force;
        Vector3 torque;

        REFLECT(Def, (), rb, force, torque)
    };

    struct RbsWrapper {
        std::vector<Ref<Rigidbody>> items;

        REFLECT(RbsWrapper, (), items)
    };

    // For authoring: SetDefs moves the bodies of `rbs` into `defs`, and Randomize draws new throws for all of those.
    void SetDefs();
    void Randomize();

    float randomizeRange = 0;
    Vector3 forceOffset;
    std::vector<Def> defs;
    RbsWrapper rbs;

    REFLECT(PartsSpreadSimulator, Component, randomizeRange, forceOffset, defs, rbs, SetDefs, Randomize)

private:
    void Start() override;
};

} // namespace Borvale
