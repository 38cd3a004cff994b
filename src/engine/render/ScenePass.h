#pragma once

#include "engine/render/DrawCall.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

class Camera;
class GraphicsDevice;
class GpuTexture;
class RendererSet;
class RenderTexture;
struct Lighting;

// Draws what one camera sees: culls and sorts the renderers, fills the shadow map, then draws the picture.
class ScenePass {
public:
    ScenePass(GraphicsDevice& device, RendererSet& renderers, const Camera& camera, const Lighting& lighting);

    // The uniforms of Prelude.glsl that every call of a pass shares.
    static PropertyBlock SharedValues(const Matrix4& worldToClip);

    // In the order of drawing.
    DrawList VisibleCalls() const;
    void Draw(const DrawList& calls, GpuTexture& target) const;

private:
    // Gives the matrix from the world to the map's coordinates.
    Matrix4 DrawShadows() const;

    GraphicsDevice& device;
    RendererSet& renderers;
    const Camera& camera;
    const Lighting& lighting;
};

} // namespace Engine
