/*
 * Builds the mesh from its parts, without the enclosed triangles if it is opaque.
 */
#include "engine/render/model/Model.h"

namespace Engine {

void Model::OnLoaded() {
    Clear();
    const std::vector<Vertex> triangles = BuildParts(parts, {});
    AddTriangles(opaque ? WithoutEnclosed(triangles) : triangles);
    Apply();
}

} // namespace Engine
