#pragma once

#include "engine/render/GlObject.h"

#include <cstddef>

namespace Engine {

class Mesh;

// A mesh on the graphics device.
class GpuMesh {
public:
    GpuMesh();

    void Upload(const Mesh& mesh);
    // The run is cut off at the end of the mesh.
    void Draw(size_t firstIndex, size_t count) const;

private:
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    size_t indexCount = 0;
};

} // namespace Engine
