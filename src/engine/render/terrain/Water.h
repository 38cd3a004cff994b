#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Terrain;

// A rippling sea at the height of its object. It pales and foams where it meets the terrain; its material has the
// colours.
class Water : public Renderer {
public:
    // Drawn after the land, which hides much of it.
    Water() {
        sortingOrder = 2;
        castsShadows = false;
    }

    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& calls) override;

    Ref<Terrain> terrain; // may be empty
    float reach = 512;    // from the object to each edge

    REFLECT(Water, Renderer, terrain, reach)

private:
    std::string DefaultMaterial() const override { return "materials/Water"; }
    // Gives the shader a map of the coast: the depth in red, and how much land is near in green.
    void ChartShore();

    Asset<Mesh> surface;
};

} // namespace Engine
