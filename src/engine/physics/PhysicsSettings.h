#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Layer.h"

#include <array>
#include <vector>

namespace Engine {

// Gravity and the layer matrix. Two layers touch, solidly or as triggers, unless a rule of either keeps them apart.
class PhysicsSettings : public DataAsset {
public:
    struct Rule {
        Layer layer;
        LayerMask touchesOnly;
        LayerMask ignores{0};

        REFLECT(Rule, (), layer, touchesOnly, ignores)
    };

    LayerMask TouchedBy(Layer layer) const { return touched.at(layer.number); }
    void OnLoaded() override;

    Vector3 gravity{0, -9.81f, 0};
    std::vector<Rule> rules;

    REFLECT(PhysicsSettings, DataAsset, gravity, rules)

private:
    std::array<LayerMask, 32> touched;
};

} // namespace Engine
