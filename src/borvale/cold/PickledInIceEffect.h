/*
 * Scales all the ice pieces of one character alike, by progress while it lives and to a fixed size
 * at the end.
 */
#pragma once

#include "engine/scene/Transform.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

// The pieces of ice that grow on a character.
class PickledInIceEffect : public Component {
public:
    // With the defaults, a progress of 0.5 gives 1 + 49 * 0.5 = 25.5.
    void UpdatePickled(float progress) const { Scale(Lerp(scaleMin, scaleMax, progress)); }
    // Frozen solid.
    void EndEffect() const { Scale(effectEndScale); }

    float scaleMin = 1;
    float scaleMax = 50;
    float effectEndScale = 100;
    std::vector<Ref<Transform>> iceTransforms;

    REFLECT(PickledInIceEffect, Component, scaleMin, scaleMax, effectEndScale, iceTransforms)

private:
    void Scale(float scale) const {
        for (const Ref<Transform>& ice : iceTransforms) ice->SetLocalScale(Vector3(scale));
    }
};

} // namespace Borvale
