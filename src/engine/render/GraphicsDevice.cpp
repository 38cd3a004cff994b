#include "engine/render/GraphicsDevice.h"

#include "engine/platform/Window.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/GpuProgram.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <array>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr size_t MostSceneBuffers = 6;
// A software rasteriser starts on a pass's pixels only once its calls are flushed, so a long scene is handed over in
// parts, which end at these shares of its calls: the pixels of one are drawn while the next is set up. The first part
// is short, since what is drawn first, such as a ground before what stands on it, may cover much of the picture with
// few triangles.
constexpr std::array ScenePartEnds{0.15, 0.6, 1.0};
// A shorter scene is handed over whole, since a flush costs the rasteriser more than it saves.
constexpr size_t LeastCallsToPart = 96;
constexpr Color BarColor{0.05f, 0.08f, 0.15f};

class DepthTexture : public Texture {
public:
    DepthTexture(Vector2Int size, GpuTexture::Depth kind) : kind(kind) { this->size = size; }

private:
    std::shared_ptr<GpuTexture> Upload() const override { return std::make_shared<GpuTexture>(size, kind); }

    GpuTexture::Depth kind;
};

void SetEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

// The corners of the texels that the rectangle touches: left, bottom, right and top.
glm::ivec4 TexelsOf(const Rect& rect) {
    constexpr float Limit = 1 << 15;
    return glm::clamp(Vector4(glm::floor(rect.min), glm::ceil(glm::max(rect.min, rect.max))), 0.0f, Limit);
}

// The rectangle is in the target's pixels, which start at the origin in its framebuffer.
void SetScissor(const std::optional<Rect>& scissor, Vector2Int origin) {
    SetEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor) return;
    const glm::ivec4 box = TexelsOf(*scissor);
    glScissor(origin.x + box.x, origin.y + box.y, box.z - box.x, box.w - box.y);
}

void BeginPass(GLuint framebuffer, Vector2Int size, Vector2Int origin = {}) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void ClearPass(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CopyBetween(GLuint source, GLuint target, glm::ivec4 box, GLbitfield planes, Vector2Int shift = {}) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glDisable(GL_SCISSOR_TEST);
    const glm::ivec4 to = box + glm::ivec4(shift, shift);
    glBlitFramebuffer(box.x, box.y, box.z, box.w, to.x, to.y, to.z, to.w, planes, GL_NEAREST);
}

void ApplyState(const Material& material) {
    SetEnabled(GL_BLEND, material.blend != Blend::Opaque);
    if (material.blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (material.blend == Blend::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    glDepthMask(material.blend == Blend::Opaque);
    glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
    SetEnabled(GL_CULL_FACE, !material.doubleSided);
}

bool SharesUniforms(const DrawCall& first, const DrawCall& second) {
    return first.material == second.material && first.texture == second.texture &&
           first.properties == second.properties;
}

} // namespace

// The depth for the scenes of one size. A scene is drawn straight into its texture, which is attached for the pass:
// a copy out of a buffer of its own would have a software rasteriser wait for the whole scene on the calling thread.
struct GraphicsDevice::SceneBuffer {
    explicit SceneBuffer(Vector2Int size) : size(size) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }

    Vector2Int size;
    GlFramebuffer framebuffer;
    GlRenderbuffer depth;
    Asset<Texture> depthCopy = MakeAsset<DepthTexture>(size, GpuTexture::Depth::Plain);
};

DrawTarget::DrawTarget(GpuTexture& texture)
    : framebuffer(texture.Framebuffer()), texture(&texture), size(texture.size), origin() {}

GraphicsDevice::GraphicsDevice(Window* window)
    : window(window),
      unitQuad(Mesh::Quad({{0, 0}, {1, 1}})),
      white(MakeAsset<Texture>(Image({1, 1}, Color::White()))),
      shadowMap(MakeAsset<DepthTexture>(Vector2Int(ShadowMapSize), GpuTexture::Depth::Compared)) {
    glDisable(GL_DITHER);
}

GraphicsDevice::~GraphicsDevice() = default;

DrawTarget GraphicsDevice::WindowPicture(Vector2Int size) const {
    return {0, size, (window->Size() - size) / 2};
}

void GraphicsDevice::DrawBars(const DrawTarget& picture) {
    const Vector2Int windowSize = window->Size();
    if (windowSize == picture.size) return;
    BeginPass(0, windowSize);
    ClearPass(BarColor);
}

void GraphicsDevice::EndFrame() {
    glFlush();
    isFrameUnshown = true;
}

void GraphicsDevice::ShowFrame() {
    if (!std::exchange(isFrameUnshown, false) || window->IsMinimized()) return;
    window->Swap();
    // An offscreen window's swap waits for nothing, and its drawing would run on into the next frame's.
    if (window->IsOffscreen()) glFinish();
}

void GraphicsDevice::Clear(const DrawTarget& target, Color color) {
    BeginPass(target.framebuffer, target.size, target.origin);
    // Only the window holds more than the target.
    if (target.IsWindow()) SetScissor(Rect{{}, target.size}, target.origin);
    ClearPass(color);
}

void GraphicsDevice::Copy(GpuTexture& source, GpuTexture& target, const Rect& texels) {
    const Vector2Int limit = glm::min(source.size, target.size);
    const glm::ivec4 box = glm::min(TexelsOf(texels), glm::ivec4(limit, limit));
    CopyBetween(source.Framebuffer(), target.Framebuffer(), box, GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::DrawFlat(const DrawList& calls, const PropertyBlock& passValues, const DrawTarget& target) {
    BeginPass(target.framebuffer, target.size, target.origin);
    glDisable(GL_DEPTH_TEST);
    glCullFace(GL_BACK);
    Draw(calls, passValues, Shader::Output::Color, target.origin);
}

void GraphicsDevice::DrawShadows(const DrawList& calls, const PropertyBlock& passValues) {
    Clear(shadowMap->OnDevice(), Color::White());
    glEnable(GL_DEPTH_TEST);
    // Only the sides that face away from the sun are drawn, so no lit surface can shadow itself.
    glCullFace(GL_FRONT);
    Draw(calls, passValues, Shader::Output::DepthOnly);
    // A software rasteriser has the first call that reads the map wait until it is drawn, so it starts at once.
    glFlush();
}

void GraphicsDevice::DrawScene(const DrawList& calls, const PropertyBlock& passValues, Color background,
                               GpuTexture& target) {
    const SceneBuffer& buffer = SceneBufferOf(target.size);
    BeginPass(buffer.framebuffer, buffer.size);
    target.AttachAsColor(GL_DRAW_FRAMEBUFFER);
    ClearPass((background * background.a).WithAlpha(background.a));
    glEnable(GL_DEPTH_TEST);
    glCullFace(GL_BACK);
    const std::span<const double> ends =
        std::span(ScenePartEnds).last(calls.size() < LeastCallsToPart ? 1 : ScenePartEnds.size());
    size_t begin = 0;
    for (const double share : ends) {
        const auto end = static_cast<size_t>(std::lround(share * static_cast<double>(calls.size())));
        Draw(std::span(calls).subspan(begin, end - begin), passValues, Shader::Output::Color);
        if (end < calls.size()) glFlush();
        begin = end;
    }
    // Keeps no texture alive that the next scene of this size does not draw into.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

Asset<Texture> GraphicsDevice::SceneDepth(Vector2Int size) {
    const SceneBuffer& buffer = SceneBufferOf(size);
    CopyBetween(buffer.framebuffer, buffer.depthCopy->OnDevice().Framebuffer(), {0, 0, size}, GL_DEPTH_BUFFER_BIT);
    return buffer.depthCopy;
}

std::shared_ptr<GpuProgram> GraphicsDevice::Program(const std::string& vertexSource,
                                                    const std::string& fragmentSource) {
    auto key = std::pair(vertexSource, fragmentSource);
    if (const auto found = programs.find(key); found != programs.end()) return found->second;
    auto program = std::make_shared<GpuProgram>(vertexSource, fragmentSource);
    return programs.emplace(std::move(key), std::move(program)).first->second;
}

GraphicsDevice::SceneBuffer& GraphicsDevice::SceneBufferOf(Vector2Int size) {
    for (const auto& buffer : sceneBuffers)
        if (buffer->size == size) return *buffer;
    if (sceneBuffers.size() == MostSceneBuffers) sceneBuffers.erase(sceneBuffers.begin());
    return *sceneBuffers.emplace_back(std::make_unique<SceneBuffer>(size));
}

void GraphicsDevice::Draw(std::span<const DrawCall> calls, const PropertyBlock& passValues, Shader::Output output,
                          Vector2Int origin) {
    const DrawCall* previous = nullptr;
    for (const DrawCall& call : calls) {
        const GpuProgram* program = call.material->GetShader().OnDevice(output);
        if (!program) continue;
        if (!previous || !SharesUniforms(*previous, call)) {
            program->Use(call, passValues, *white);
            ApplyState(*call.material);
        }
        previous = &call;
        program->Place(call);
        SetScissor(call.scissor, origin);
        const bool isMirrored = glm::determinant(glm::mat3(call.matrix)) < 0;
        glFrontFace(isMirrored ? GL_CCW : GL_CW);
        call.mesh->OnDevice().Draw(call.firstIndex, call.indexCount);
    }
}

} // namespace Engine
