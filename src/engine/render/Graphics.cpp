#include "engine/render/Graphics.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScenePass.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr std::string_view DepthTextureName = "_CameraDepthTexture";

struct CopyMaterials {
    CopyMaterials() { layOver.blend = Blend::Alpha; }

    Material replace{"Hidden/Copy"};
    Material layOver{"Hidden/Copy"};
    // Smooths edges in the finished picture, at a third of what four samples a pixel cost a software rasteriser.
    Material smoothEdges{"Hidden/SmoothEdges"};
};

// For a pass that covers the rectangle from the origin to that corner.
PropertyBlock FlatValues(Vector2 corner) {
    return ScenePass::SharedValues(glm::orthoLH_NO(0.0f, corner.x, 0.0f, corner.y, -10000.0f, 10000.0f));
}

std::vector<const Material*> PostProcessMaterials(const Camera& camera) {
    std::vector<const Material*> materials;
    for (const auto& component : camera.gameObject->Components()) {
        const auto* effect = dynamic_cast<const IPostProcess*>(component.get());
        if (const Material* material = effect && component->IsEnabled() ? effect->PostProcessMaterial() : nullptr)
            materials.push_back(material);
    }
    return materials;
}

} // namespace

void Graphics::Blit(const Texture& source, RenderTexture& target) {
    Blit(&source, target, Statics::Get<CopyMaterials>().replace);
}

void Graphics::Blit(const Texture* source, RenderTexture& target, const Material& material,
                    const std::optional<Rect>& scissor) {
    if (source == &target) Fail("A blit cannot read the texture that it writes");
    GraphicsDevice* device = Device();
    if (!device) return;
    const DrawCall call{.mesh = &device->UnitQuad(), .material = &material, .texture = source, .scissor = scissor};
    device->DrawFlat({call}, FlatValues({1, 1}), target.OnDevice());
}

void Graphics::CopyRect(const Texture& source, RenderTexture& target, const Rect& texels) {
    if (Device() && &source != &target) GraphicsDevice::Copy(source.OnDevice(), target.OnDevice(), texels);
}

Image Graphics::Capture() {
    if (!Device()) Fail("There is no graphics device to capture the screen of");
    Asset<RenderTexture>& screen = Current().screen;
    if (!screen || screen->Size() != Screen::Size()) screen = MakeAsset<RenderTexture>(Screen::Size());
    Current().DrawScreen(screen->OnDevice());
    return screen->Read();
}

void Graphics::Prepare(const Material& material, Pass pass) {
    GraphicsDevice* device = Device();
    if (!device) return;
    // As in a real pass: the scene's shadow map, and a picture of the screen's size for the screen's last step.
    PropertyBlock values = FlatValues({1, 1});
    values.Set("shadowMap", device->ShadowMap());
    const Vector2Int sourceSize = pass == Pass::Screen ? Screen::Size() : Vector2Int(1);
    const Asset<RenderTexture> source = RenderTexture::Temporary(sourceSize);
    const Asset<RenderTexture> target = RenderTexture::Temporary(Vector2Int(1));
    const DrawCall call{.mesh = &device->UnitQuad(),
                        .material = &material,
                        .texture = pass == Pass::Scene || pass == Pass::Shadow ? nullptr : source.Get(),
                        .scissor = Rect{}};
    switch (pass) {
    case Pass::Flat: return device->DrawFlat({call}, values, target->OnDevice());
    case Pass::Scene: return device->DrawScene({call}, values, Color::Clear(), target->OnDevice());
    case Pass::Shadow: return device->DrawShadows({call}, values);
    case Pass::Screen:
        if (device->HasWindow()) return device->DrawFlat({call}, values, device->WindowPicture(sourceSize));
        return device->DrawFlat({call}, values, target->OnDevice());
    }
}

void Graphics::DrawFrame() {
    if (!device) return;
    for (const Camera* camera : CamerasByDepth())
        if (camera->targetTexture) Guarded([&] { camera->Render(); });
    // Copying a finished picture into the window would convert every pixel to the window's format.
    if (!device->HasWindow()) return;
    device->ShowFrame();
    Guarded([&] { DrawScreen(device->WindowPicture(Screen::Size())); });
    device->EndFrame();
}

std::vector<Camera*> Graphics::CamerasByDepth() const {
    std::vector<Camera*> sorted;
    for (Camera* camera : cameras)
        sorted.insert(std::ranges::upper_bound(sorted, camera->depth, {}, &Camera::depth), camera);
    return sorted;
}

void Graphics::DrawScreen(const DrawTarget& target) {
    // First, since it may hide everything that the cameras would draw, as a loading screen does.
    DrawList overlay;
    isScreenCovered = false;
    Guarded([&] { onDrawOverlay(overlay); });
    const PropertyBlock values = FlatValues(target.size);
    if (isScreenCovered) return device->DrawFlat(overlay, values, target);

    // A software rasteriser finishes a scene on other threads, and only when a pass reads it does the caller wait.
    // Meanwhile the overlay is drawn into a picture of its own, which is laid over the cameras at the end.
    Asset<RenderTexture> overlayPicture;
    const auto drawOverlay = [&] {
        if (overlayPicture || overlay.empty()) return;
        overlayPicture = RenderTexture::Temporary(target.size);
        GraphicsDevice::Clear(overlayPicture->OnDevice(), Color::Clear());
        device->DrawFlat(overlay, values, overlayPicture->OnDevice());
    };
    const Camera* first = Camera::FindMain();
    if (!first || first->background.a < 1) GraphicsDevice::Clear(target, Color::Black());
    for (const Camera* camera : CamerasByDepth())
        if (!camera->targetTexture) Guarded([&] { DrawCamera(*camera, target, PixelFormat::Rgba8, drawOverlay); });
    if (!overlayPicture) return device->DrawFlat(overlay, values, target);
    const DrawCall call{.mesh = &device->UnitQuad(),
                        .material = &Statics::Get<CopyMaterials>().layOver,
                        .texture = overlayPicture.Get()};
    device->DrawFlat({call}, FlatValues({1, 1}), target);
}

void Graphics::DrawCamera(const Camera& camera, const DrawTarget& target, PixelFormat format,
                          const std::function<void()>& whileSceneIsDrawn) {
    if (!device) return;
    const Lighting lighting = lights.empty() ? Lighting() : Lighting(*lights.back());
    const ScenePass pass(*device, renderers, camera, lighting);
    const DrawList calls = pass.VisibleCalls();

    std::vector<const Material*> steps = PostProcessMaterials(camera);
    if (!calls.empty() && format == PixelFormat::Rgba8)
        steps.insert(steps.begin(), &Statics::Get<CopyMaterials>().smoothEdges);
    if (!camera.targetTexture && camera.background.a < 1) {
        if (calls.empty() && steps.empty() && camera.background.a == 0) return;
        steps.push_back(&Statics::Get<CopyMaterials>().layOver);
    }
    // With nothing in sight there is nothing to draw but the background.
    if (calls.empty() && steps.empty())
        return GraphicsDevice::Clear(target, (camera.background * camera.background.a).WithAlpha(camera.background.a));
    // A scene is drawn into nothing but four 8-bit channels, and reaches the window through a pass, since a copy
    // would convert its pixels.
    if (steps.empty() && (format != PixelFormat::Rgba8 || target.IsWindow()))
        steps.push_back(&Statics::Get<CopyMaterials>().replace);
    if (steps.empty()) return pass.Draw(calls, *target.texture);

    Asset<RenderTexture> picture = RenderTexture::Temporary(target.size);
    pass.Draw(calls, picture->OnDevice());
    if (whileSceneIsDrawn) whileSceneIsDrawn();
    PropertyBlock values = FlatValues({1, 1});
    for (size_t i = 0; i < steps.size(); ++i) {
        if (camera.rendersDepthTexture && steps[i]->GetShader().Mentions(DepthTextureName))
            values.Set(DepthTextureName, device->SceneDepth(target.size));
        const bool isLast = i + 1 == steps.size();
        const Asset<RenderTexture> next = isLast ? nullptr : RenderTexture::Temporary(target.size);
        const DrawCall call{.mesh = &device->UnitQuad(), .material = steps[i], .texture = picture.Get()};
        device->DrawFlat({call}, values, isLast ? target : DrawTarget(next->OnDevice()));
        picture = next;
    }
}

} // namespace Engine
