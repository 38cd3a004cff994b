#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Base of a wide surface that is cut into square tiles. Only tiles in view are drawn, each built when it is first seen.
// Its object may be moved, but not turned or scaled.
class TiledRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& calls) override;

protected:
    // Covers the box, which is measured from the object, with tiles of that width.
    void LayTiles(const Bounds& box, float tileSize);
    virtual void BuildTile(Mesh& mesh, const Bounds& box) const = 0;

private:
    struct Tile {
        Bounds box;
        Asset<Mesh> mesh;
    };

    Bounds whole;
    std::vector<Tile> tiles;
};

} // namespace Engine
