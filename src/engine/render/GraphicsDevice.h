#pragma once

#include "engine/render/DrawCall.h"
#include "engine/render/Shader.h"

#include <map>
#include <span>

namespace Engine {

class GpuProgram;
class GpuTexture;
class Window;

// Where a pass draws: a texture, or the picture in the middle of the window.
struct DrawTarget {
    DrawTarget(GpuTexture& texture); // not explicit: any texture can be drawn into
    DrawTarget(unsigned framebuffer, Vector2Int size, Vector2Int origin)
        : framebuffer(framebuffer), size(size), origin(origin) {}

    bool IsWindow() const { return framebuffer == 0; }

    unsigned framebuffer;          // 0 for the window
    GpuTexture* texture = nullptr; // null for the window
    Vector2Int size;
    Vector2Int origin; // of the picture in the framebuffer
};

// Carries out draw calls in the OpenGL ES 3.0 context that is current. It must outlive the App that it is handed to,
// and end before the context does.
class GraphicsDevice {
public:
    static constexpr int ShadowMapSize = 1024;

    // Shows every frame in the window. Without one the screen is drawn only when it is captured.
    explicit GraphicsDevice(Window* window = nullptr);
    ~GraphicsDevice();

    bool HasWindow() const { return window != nullptr; }
    // The picture of that size in the middle of the window. Draws nothing.
    DrawTarget WindowPicture(Vector2Int size) const;
    // Fills the window around that picture with the bars' colour, at the start of a frame; what the picture holds may
    // be lost too.
    void DrawBars(const DrawTarget& picture);
    // After the last pass into the window: the frame is finished while the next one is worked out, and shown by
    // ShowFrame. A software rasteriser draws on its own threads, but waits for them before a frame can be shown.
    void EndFrame();
    // Shows the frame that ended last, once it is finished. Before the next frame draws into the window.
    void ShowFrame();

    static void Clear(const DrawTarget& target, Color color);
    static void Copy(GpuTexture& source, GpuTexture& target, const Rect& texels);

    // Straight into the target, without depth.
    void DrawFlat(const DrawList& calls, const PropertyBlock& passValues, const DrawTarget& target);
    // Fills the shadow map.
    void DrawShadows(const DrawList& calls, const PropertyBlock& passValues);
    Asset<Texture> ShadowMap() const { return shadowMap; }
    // With depth, straight into the target. What the target held is lost.
    void DrawScene(const DrawList& calls, const PropertyBlock& passValues, Color background, GpuTexture& target);
    // The depth of the last scene that was drawn at that size.
    Asset<Texture> SceneDepth(Vector2Int size);

    // The square from (0, 0) to (1, 1).
    const Mesh& UnitQuad() const { return *unitQuad; }

    // Compiled once while the device lasts, for whichever shader asks: a software rasteriser keeps the code that it
    // generated for each kind of pass with the program, so that a shader loaded again for the next scene, or by
    // another material, need not wait for all of it again. Throws the compiler's message.
    std::shared_ptr<GpuProgram> Program(const std::string& vertexSource, const std::string& fragmentSource);

private:
    struct SceneBuffer;

    SceneBuffer& SceneBufferOf(Vector2Int size);
    void Draw(std::span<const DrawCall> calls, const PropertyBlock& passValues, Shader::Output output,
              Vector2Int origin = {});

    Window* window;
    bool isFrameUnshown = false;
    Asset<Mesh> unitQuad;
    Asset<Texture> white;
    Asset<Texture> shadowMap;
    std::vector<std::unique_ptr<SceneBuffer>> sceneBuffers;                              // the newest last
    std::map<std::pair<std::string, std::string>, std::shared_ptr<GpuProgram>> programs; // by their sources
};

} // namespace Engine
