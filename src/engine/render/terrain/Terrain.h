#pragma once

#include "engine/render/terrain/TiledRenderer.h"

namespace Engine {

class TerrainData;

// The land: draws a height field with its origin at this object.
class Terrain : public TiledRenderer {
public:
    static constexpr std::string_view Shorthand = "data";

    // The height of the surface at a world position, measured from the terrain's own origin.
    float SampleHeight(const Vector3& position) const;
    // The surface in world space: three corners a triangle, clockwise from above.
    std::vector<Vector3> Triangles() const;

    Asset<TerrainData> data;

    REFLECT(Terrain, Renderer, data)

protected:
    void Awake() override;

private:
    void BuildTile(Mesh& mesh, const Bounds& box) const override;
};

} // namespace Engine
