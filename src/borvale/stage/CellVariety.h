#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

// Turns, sizes and shifts a block's model by the place where the block stands, so that no two neighbours look alike and
// a cell looks the same whenever it is spawned. It sits on the block's root.
class CellVariety : public Component {
public:
    Ref<Transform> model;
    int turns = 4; // how many evenly spaced ways it may face
    // Both [least, most].
    Vector2 width{1};
    Vector2 height{1};
    float shift = 0; // the farthest from the middle of the cell, along x and z

    REFLECT(CellVariety, Component, model, turns, width, height, shift)

private:
    void Awake() override;
    void OnTransformChanged() override;
    void Vary() const;
};

} // namespace Borvale
