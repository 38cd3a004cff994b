#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <vector>

namespace Engine {

class Material;
class Mesh;
class PropertyBlock;
class Texture;

// One mesh, or a run of its indices, to be drawn with one material. What it points at must last until drawing is over.
struct DrawCall {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 matrix;                            // from the mesh's space to the world, or to the screen in an overlay
    Color tint;                                // multiplies the vertex colours
    const Texture* texture = nullptr;          // in place of the material's main texture
    const PropertyBlock* properties = nullptr; // in place of the material's values of the same names
    size_t firstIndex = 0;
    size_t indexCount = SIZE_MAX; // cut off at the end of the mesh
    std::optional<Rect> scissor;  // in pixels of the target
};

using DrawList = std::vector<DrawCall>;

} // namespace Engine
