#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

// Draws a sprite in the world: unlit, centred on its object and in its xy plane. The longer side is one unit long.
class SpriteRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& calls) override;

    Asset<Sprite> sprite;
    bool billboard = false; // faces the camera, however its object is turned

    REFLECT(SpriteRenderer, Renderer, sprite, billboard)

private:
    std::string DefaultMaterial() const override { return "materials/Transparent"; }
};

} // namespace Engine
