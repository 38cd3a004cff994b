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
// A screen step whose shader reads this lays the overlay's picture over its own, so that no further pass waits for it.
constexpr std::string_view OverlayName = "_Overlay";

struct CopyMaterials {
    CopyMaterials() { layOver.blend = Blend::Alpha; }

    Material replace{"Hidden/Copy"};
    Material layOver{"Hidden/Copy"};
    // Smooths edges in the finished picture, at a third of what four samples a pixel cost a software rasteriser.
    Material smoothEdges{"Hidden/SmoothEdges"};
    // The overlay of a step that has none to lay over.
    Asset<Texture> noOverlay = MakeAsset<Texture>(Image({1, 1}, Color::Clear()));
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
    const DrawTarget picture = device->WindowPicture(Screen::Size());
    device->DrawBars(picture);
    Guarded([&] { DrawScreen(picture); });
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
    if (!std::exchange(isDrawnUnderCover, false) && isScreenCovered) {
        // The cameras still look, so that what renderers do before they are first drawn is over when the cover lifts.
        for (const Camera* camera : CamerasByDepth())
            if (!camera->targetTexture) Guarded([&] { Look(*camera); });
        return device->DrawFlat(overlay, values, target);
    }

    std::vector<const Camera*> onScreen;
    for (const Camera* camera : CamerasByDepth())
        if (!camera->targetTexture) onScreen.push_back(camera);
    if (onScreen.empty()) {
        GraphicsDevice::Clear(target, Color::Black());
        return device->DrawFlat(overlay, values, target);
    }

    // A software rasteriser finishes a pass on other threads, and the caller waits only when a later pass reads what
    // it drew, for that and for all that came before it. So the overlay goes first, into a picture of its own, and is
    // finished while the shadow map is set up; the last camera lays it over in its last step.
    Asset<RenderTexture> overlayPicture;
    if (!overlay.empty()) {
        overlayPicture = RenderTexture::Temporary(target.size);
        GraphicsDevice::Clear(overlayPicture->OnDevice(), Color::Clear());
        device->DrawFlat(overlay, values, overlayPicture->OnDevice());
    }
    if (onScreen.front()->background.a < 1) GraphicsDevice::Clear(target, Color::Black());
    bool isOverlaid = !overlayPicture;
    for (const Camera* camera : onScreen)
        Guarded([&] {
            const Asset<Texture> over = camera == onScreen.back() ? overlayPicture : nullptr;
            isOverlaid = DrawCamera(*camera, target, PixelFormat::Rgba8, over) || isOverlaid;
        });
    if (isOverlaid) return;
    const DrawCall call{.mesh = &device->UnitQuad(),
                        .material = &Statics::Get<CopyMaterials>().layOver,
                        .texture = overlayPicture.Get()};
    device->DrawFlat({call}, FlatValues({1, 1}), target);
}

void Graphics::Look(const Camera& camera) {
    const Lighting lighting;
    ScenePass(*device, renderers, camera, lighting).VisibleCalls();
}

bool Graphics::DrawCamera(const Camera& camera, const DrawTarget& target, PixelFormat format,
                          const Asset<Texture>& overlay) {
    if (!device) return false;
    const Lighting lighting = lights.empty() ? Lighting() : Lighting(*lights.back());
    ScenePass pass(*device, renderers, camera, lighting);
    pass.DrawShadows();
    const DrawList calls = pass.VisibleCalls();

    std::vector<const Material*> steps = PostProcessMaterials(camera);
    if (!calls.empty() && format == PixelFormat::Rgba8)
        steps.insert(steps.begin(), &Statics::Get<CopyMaterials>().smoothEdges);
    if (!camera.targetTexture && camera.background.a < 1) {
        if (calls.empty() && steps.empty() && camera.background.a == 0) return false;
        steps.push_back(&Statics::Get<CopyMaterials>().layOver);
    }
    // With nothing in sight there is nothing to draw but the background.
    if (calls.empty() && steps.empty()) {
        GraphicsDevice::Clear(target, (camera.background * camera.background.a).WithAlpha(camera.background.a));
        return false;
    }
    // A scene is drawn into nothing but four 8-bit channels, and reaches the window through a pass, since a copy
    // would convert its pixels.
    if (steps.empty() && (format != PixelFormat::Rgba8 || target.IsWindow()))
        steps.push_back(&Statics::Get<CopyMaterials>().replace);
    if (steps.empty()) {
        pass.Draw(calls, *target.texture);
        return false;
    }

    Asset<RenderTexture> picture = RenderTexture::Temporary(target.size);
    pass.Draw(calls, picture->OnDevice());
    PropertyBlock values = FlatValues({1, 1});
    bool isOverlaid = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Shader& shader = steps[i]->GetShader();
        if (camera.rendersDepthTexture && shader.Mentions(DepthTextureName))
            values.Set(DepthTextureName, device->SceneDepth(target.size));
        const bool isLast = i + 1 == steps.size();
        if (shader.Mentions(OverlayName)) {
            isOverlaid = isLast && overlay;
            values.Set(OverlayName, isOverlaid ? overlay : Statics::Get<CopyMaterials>().noOverlay);
        }
        const Asset<RenderTexture> next = isLast ? nullptr : RenderTexture::Temporary(target.size);
        const DrawCall call{.mesh = &device->UnitQuad(), .material = steps[i], .texture = picture.Get()};
        device->DrawFlat({call}, values, isLast ? target : DrawTarget(next->OnDevice()));
        picture = next;
    }
    return isOverlaid;
}

} // namespace Engine
