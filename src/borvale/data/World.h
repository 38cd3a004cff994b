#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

constexpr float CELL_SIZE = 3;

// Cells run along +x. Line 0 lies farthest along +z.
inline Vector3 CellToWorld(int line, int cell, int lineCount) {
    return CELL_SIZE * Vector3(cell, 0, lineCount - line);
}

// The point that a camera looks at from that distance, on what it follows or on what it is focused on.
inline Vector3 LookedAt(const Transform& camera, float distance) {
    return camera.Position() + camera.Forward() * distance;
}

// Carried by the player's collider alone.
constexpr std::string_view PlayerTag = "StickMan";

// The layers of Layers.json that code relies on.
namespace Layers {
constexpr Layer Default{0};
constexpr Layer Dead{1};
constexpr Layer UI{5};
constexpr Layer PlayerModel{6};
constexpr Layer Block{9};
constexpr Layer Wall{13};
} // namespace Layers

} // namespace Borvale
