/*
 * Fits an orthographic projection along the sun's rays to the part of the view that can show
 * shadows, and stretches a caster's box along the same rays.
 */
#include "engine/render/ShadowFit.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float StepsPerDoubling = 8;
// Leaves room for the snapping below, which shifts the map by up to half a texel.
constexpr float Margin = 1.02f;
// How far towards the sun, beyond what is seen, things still cast their shadows into view.
constexpr float CasterReach = 30;

// The box, as the sun sees it, about the part of the view that lies between the shadow heights.
Bounds ShadowedSpace(const Camera& camera, const Lighting& lighting, const Quaternion& worldToSun) {
    // Inside out at first, so that the first point sets both ends.
    Bounds box{Vector3(INFINITY), Vector3(-INFINITY)};
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector3 near = camera.ViewportToWorldPoint({corner, camera.nearClip});
        const Vector3 far = camera.ViewportToWorldPoint({corner, std::min(camera.farClip, lighting.shadowDistance)});
        for (const float height : {lighting.shadowHeights.x, lighting.shadowHeights.y}) {
            // Cuts the view's edge at the height: from y 10 down to y 0, height 2 lies 0.8 of the
            // way along.
            const Vector3 point = worldToSun * Lerp(near, far, InverseLerp(near.y, far.y, height));
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
    }
    return box;
}

} // namespace

Matrix4 FitShadowMap(const Camera& camera, const Lighting& lighting, int mapSize) {
    const Quaternion worldToSun = glm::inverse(lighting.sunRotation);
    const Bounds box = ShadowedSpace(camera, lighting, worldToSun);
    // The floor keeps the logarithm finite when the box is flat.
    const Vector2 needed = glm::max(Vector2(box.Size()) * Margin, 0.01f);
    // Rounds up to the next eighth of a doubling: 10 has a log2 of 3.32, which becomes 3.375 and
    // gives 10.37. Small changes of the view thus leave the texel size alone, which the snapping
    // needs.
    const Vector2 size = glm::exp2(glm::ceil(glm::log2(needed) * StepsPerDoubling) / StepsPerDoubling);
    const Vector2 texel = size / static_cast<float>(mapSize);
    // With texels of 0.5, a corner at 3.3 moves to 3.5.
    const Vector2 min = glm::round((Vector2(box.Center()) - size / 2.0f) / texel) * texel;
    const Vector2 max = min + size;
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, box.min.z - CasterReach, box.max.z) * glm::mat4_cast(worldToSun);
}

Bounds ShadowOf(const Bounds& caster, const Lighting& lighting) {
    constexpr float LeastSteepness = 0.05f;
    const Vector3 ray = lighting.sunRotation * Axis::Forward;
    // Height of the caster's top above the lowest shadowed height. With a drop of 5 and a ray.y of
    // -0.5 the box grows by ten times the ray. For a low sun the factor stops at 20 times the
    // drop.
    const float drop = std::max(caster.max.y - lighting.shadowHeights.x, 0.0f);
    const Vector3 reach = ray * (drop / std::max(-ray.y, LeastSteepness));
    return {glm::min(caster.min, caster.min + reach), glm::max(caster.max, caster.max + reach)};
}

} // namespace Engine
