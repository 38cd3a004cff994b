#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

#include <vector>

namespace Borvale {

// Tells an authoring tool not to let a field be changed.
struct LockAttribute {};

// Keeps the children of some objects on a grid.
class GridSnapUpdater : public Component {
public:
    std::vector<Ref<Transform>> snapTargetParents;
    Vector3 cellSize{1};
    Vector3 offset;
    bool bindX = true;
    bool bindY = true;
    bool bindZ = true;

    REFLECT(GridSnapUpdater, Component, snapTargetParents, cellSize, offset, bindX, bindY, bindZ)

private:
    void Update() override;
    void Snap(Transform& child) const;
};

} // namespace Borvale
