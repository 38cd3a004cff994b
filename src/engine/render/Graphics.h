#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/render/DrawCall.h"
#include "engine/render/Image.h"
#include "engine/render/RendererSet.h"
#include "engine/scene/Asset.h"

namespace Engine {

class Camera;
class GraphicsDevice;
struct DrawTarget;
class Light;
class Material;
class RenderTexture;

// Draws the frame, and passes between textures. Without a device every call is allowed and draws nothing.
class Graphics : public Service<Graphics> {
public:
    explicit Graphics(GraphicsDevice* device) : device(device) {}

    // Null when nothing is drawn. No game rule may depend on it.
    static GraphicsDevice* Device() { return Current().device; }

    // Stretches the source over the target.
    static void Blit(const Texture& source, RenderTexture& target);
    // Runs the material's shader for every texel of the target, or for those that the rectangle of texels touches. A
    // source takes the place of the material's main texture. Throws when source and target are the same.
    static void Blit(const Texture* source, RenderTexture& target, const Material& material,
                     const std::optional<Rect>& scissor = {});
    // Copies the texels that the rectangle touches to the same place in the target.
    static void CopyRect(const Texture& source, RenderTexture& target, const Rect& texels);

    // Raised when a frame is really drawn, after the cameras. Handlers add calls in screen pixels, which are drawn in
    // that order and without a depth test.
    static Event<DrawList&>& OnDrawOverlay() { return Current().onDrawOverlay; }
    // For a handler of OnDrawOverlay whose calls hide the whole screen: no camera draws under them in that frame,
    // though each still gathers what it sees.
    static void CoverScreen() { Current().isScreenCovered = true; }
    // Whether the overlay hid the whole screen in the last frame drawn.
    static bool WasScreenCovered() { return Current().isScreenCovered; }
    // The cameras of the next frame drawn draw under a cover as well, for a cover about to lift: a software rasteriser
    // generates the code of each kind of call when it is first drawn, which would hold up the first frame uncovered.
    static void DrawUnderCover() { Current().isDrawnUnderCover = true; }

    // Draws the screen now and gives its pixels. Throws without a device.
    static Image Capture();

    // The kinds of pass that a material can be drawn in.
    enum class Pass {
        Flat,   // a blit into a texture
        Scene,  // a camera's picture, with depth
        Shadow, // the shadow map
        Screen, // the last of a camera's steps on the screen
    };
    // Compiles all that the material needs in that kind of pass, without drawing a pixel. A software rasteriser
    // compiles a program again for every kind of target and texture that it meets, and the first time can take a
    // large part of a second.
    static void Prepare(const Material& material, Pass pass);

    // The cameras that have a target texture, and the screen straight into the window if the device has one.
    void DrawFrame();

private:
    friend class Camera;
    friend class Light;
    friend class Renderer;
    friend class RenderTexture;

    std::vector<Camera*> CamerasByDepth() const;
    void DrawScreen(const DrawTarget& target);
    // Gathers what the camera sees, and draws nothing.
    void Look(const Camera& camera);
    // Says whether it laid the overlay, a picture of the target's size, over its own.
    bool DrawCamera(const Camera& camera, const DrawTarget& target, PixelFormat format,
                    const Asset<Texture>& overlay = nullptr);

    GraphicsDevice* device;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    RendererSet renderers;
    Event<DrawList&> onDrawOverlay;
    bool isScreenCovered = false;
    bool isDrawnUnderCover = false; // in the next frame
    Asset<RenderTexture> screen;    // what is captured
    std::vector<Asset<RenderTexture>> temporaries;
};

} // namespace Engine
