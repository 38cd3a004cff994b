/*
 * Checks the children of the listed parents at every update and moves those that are off the grid.
 */
#include "borvale/movies/GridSnapUpdater.h"

#include "engine/scene/GameObject.h"

namespace Borvale {

void GridSnapUpdater::Update() {
    for (const Ref<Transform>& parent : snapTargetParents)
        if (parent)
            for (const auto& child : parent->gameObject->Children()) Snap(*child->transform);
}

void GridSnapUpdater::Snap(Transform& child) const {
    const Vector3 position = child.Position();
    const auto isOnGrid = [&](int axis) { return std::fmod(position[axis] - offset[axis], cellSize[axis]) == 0; };
    if (isOnGrid(0) && isOnGrid(1) && isOnGrid(2)) return;
    // With cells of 1 and no offset, 2.6 goes to 3, and 2.5 to 2, as ties go to the even number.
    const Vector3 snapped = glm::roundEven(position / cellSize) * cellSize + offset;
    // Axes that are not bound keep their position.
    child.SetPosition(glm::mix(position, snapped, glm::bvec3(bindX, bindY, bindZ)));
}

} // namespace Borvale
