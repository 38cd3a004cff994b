/*
 * Poses the model from random numbers seeded by the block's rounded position, and does so again
 * whenever the transform changes, since a pooled block moves between cells.
 */
#include "borvale/stage/CellVariety.h"

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"

namespace Borvale {

void CellVariety::Awake() {
    transform->Watch(*this);
    Vary();
}

void CellVariety::OnTransformChanged() {
    Vary();
}

void CellVariety::Vary() const {
    const Vector3Int place = glm::round(transform->Position());
    // x fills the upper 32 bits and z the lower, so cells (1, 2) and (2, 1) get different seeds.
    RandomSequence random(static_cast<uint64_t>(place.x) << 32 | static_cast<uint32_t>(place.z));

    const float angle = 360 * static_cast<float>(random.Range(0, turns)) / static_cast<float>(turns);
    const float across = random.Range(width.x, width.y);
    model->SetLocalRotation(AngleAxis(angle, Axis::Up));
    model->SetLocalScale({across, random.Range(height.x, height.y), across});
    model->SetLocalPosition({random.Range(-shift, shift), 0, random.Range(-shift, shift)});
}

} // namespace Borvale
