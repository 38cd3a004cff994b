/*
 * Gathers draw calls from the renderers that survive culling, once along the sun's rays for the
 * shadow map and once through the camera for the picture, and hands them to the graphics device
 * with their shared uniforms. DrawShadows leaves behind the matrix that Draw passes on, so it has
 * to run before Draw. VisibleCalls only collects and sorts, and Draw takes the calls in the order
 * given.
 */
#include "engine/render/ScenePass.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererSet.h"
#include "engine/render/ShadowFit.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// Compared field by field from the top, so the order of declaration is the order of drawing:
// opaque before blended, then sortingOrder, then distance. The index settles ties by order of
// submission.
struct SortKey {
    bool isBlended;
    int sortingOrder;
    float distance;
    size_t index;

    auto operator<=>(const SortKey&) const = default;
};

bool IsBlended(const DrawCall& call) {
    return call.material->blend != Blend::Opaque;
}

} // namespace

ScenePass::ScenePass(GraphicsDevice& device, RendererSet& renderers, const Camera& camera, const Lighting& lighting)
    : device(device), renderers(renderers), camera(camera), lighting(lighting) {}

PropertyBlock ScenePass::SharedValues(const Matrix4& worldToClip) {
    PropertyBlock values;
    values.Set("worldToClip", worldToClip);
    values.Set("time", Time::Elapsed());
    return values;
}

DrawList ScenePass::VisibleCalls() const {
    const View view{camera, Frustum(camera.WorldToClip())};
    const Vector3 forward = camera.transform->Forward();
    DrawList calls;
    std::vector<SortKey> keys;
    for (const RendererSet::Entry& entry : renderers.Cull(view.frustum, camera.cullingMask)) {
        Guarded([&] { entry.renderer->Submit(view, calls); });
        // Measured from the world's origin, not from the camera. That shifts all distances by the
        // same amount and leaves their order alone.
        const float distance = glm::dot(entry.bounds.Center(), forward);
        // A renderer may submit no call or several. The keys end where its calls begin, so each
        // call gets one key, even those added before a Submit failed.
        for (size_t i = keys.size(); i < calls.size(); ++i) {
            const bool isBlended = IsBlended(calls[i]);
            // Opaque calls run from near to far, blended ones from far to near: distances 2 and 5
            // become -2 and -5, and 5 is drawn first.
            keys.push_back({isBlended, entry.renderer->sortingOrder, isBlended ? -distance : distance, i});
        }
    }
    std::ranges::sort(keys, std::less());
    DrawList sorted;
    sorted.reserve(calls.size());
    for (const SortKey& key : keys) sorted.push_back(calls[key.index]);
    return sorted;
}

void ScenePass::DrawShadows() {
    if (!camera.drawsShadows) return;
    const Matrix4 worldToClip = FitShadowMap(camera, lighting, GraphicsDevice::ShadowMapSize);
    const View view{camera, Frustum(worldToClip)};
    // A caster inside the sun's box may still throw its shadow outside the view, so its shadow's
    // box is tested against the camera too.
    const Frustum seen(camera.WorldToClip());
    const auto isOpaque = [](const Asset<Material>& material) { return material && material->blend == Blend::Opaque; };
    DrawList calls;
    for (const RendererSet::Entry& entry : renderers.Cull(view.frustum, camera.cullingMask))
        if (entry.renderer->castsShadows && seen.Intersects(ShadowOf(entry.bounds, lighting)) &&
            std::ranges::any_of(entry.renderer->materials, isOpaque))
            Guarded([&] { entry.renderer->Submit(view, calls); });
    // One opaque material lets the whole renderer in, so its blended calls are taken out here.
    std::erase_if(calls, IsBlended);
    // The rim of the map stays clear, since it is what everything beyond the map reads.
    for (DrawCall& call : calls) call.scissor = Rect{Vector2(1), Vector2(GraphicsDevice::ShadowMapSize - 1)};
    device.DrawShadows(calls, SharedValues(worldToClip));
    // Clip space runs from -1 to 1 and the map's coordinates from 0 to 1: -1 becomes -0.5 + 0.5 =
    // 0.
    worldToShadow = glm::scale(glm::translate(Matrix4(), Vector3(0.5f)), Vector3(0.5f)) * worldToClip;
}

void ScenePass::Draw(const DrawList& calls, GpuTexture& target) const {
    PropertyBlock values = SharedValues(camera.WorldToClip());
    // Points towards the sun, against its rays.
    values.Set("sunDirection", Vector4(lighting.sunRotation * -Axis::Forward, 0));
    values.Set("sunColor", lighting.sun);
    values.Set("skyColor", lighting.sky);
    values.Set("groundColor", lighting.ground);
    values.Set("shadowMap", device.ShadowMap());
    if (worldToShadow) values.Set("worldToShadow", *worldToShadow);
    device.DrawScene(calls, values, camera.background, target);
}

} // namespace Engine
