#pragma once

#include "engine/render/terrain/TiledRenderer.h"

namespace Engine {

class Terrain;

// A rippling sea at the height of its object. It pales and foams where it meets the terrain; its material has the
// colours.
class Water : public TiledRenderer {
public:
    Ref<Terrain> terrain; // may be empty
    float reach = 384;    // from the object to each edge

    REFLECT(Water, Renderer, terrain, reach)

protected:
    void Awake() override;

private:
    void BuildTile(Mesh& mesh, const Bounds& box) const override;
    std::string DefaultMaterial() const override { return "materials/Water"; }
};

} // namespace Engine
