#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Painter.h"

namespace Engine {

// Shows a world canvas to the cameras. The canvas adds it by itself.
class WorldCanvasRenderer final : public Renderer {
public:
    WorldCanvasRenderer() { castsShadows = false; }

    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& calls) override;

    // Nothing of it is authored.
    REFLECT(WorldCanvasRenderer, Component)

private:
    std::string DefaultMaterial() const override { return "materials/Transparent"; }

    std::optional<Painter> painter;
};

} // namespace Engine
