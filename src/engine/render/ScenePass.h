#pragma once

#include "engine/render/DrawCall.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

class Camera;
class GraphicsDevice;
class GpuTexture;
class RendererSet;
struct Lighting;

// Draws what one camera sees: fills the shadow map, culls and sorts the renderers, then draws the picture.
class ScenePass {
public:
    ScenePass(GraphicsDevice& device, RendererSet& renderers, const Camera& camera, const Lighting& lighting);

    // The uniforms of Prelude.glsl that every call of a pass shares.
    static PropertyBlock SharedValues(const Matrix4& worldToClip);

    // If the camera draws shadows. First, since a software rasteriser draws the map on other threads while the
    // calls are gathered, and the picture's first call waits for it.
    void DrawShadows();
    // In the order of drawing.
    DrawList VisibleCalls() const;
    void Draw(const DrawList& calls, GpuTexture& target) const;

private:
    GraphicsDevice& device;
    RendererSet& renderers;
    const Camera& camera;
    const Lighting& lighting;
    // From the world to the map's coordinates. Without it every point lies at depth 0, which nothing can shadow.
    std::optional<Matrix4> worldToShadow;
};

} // namespace Engine
