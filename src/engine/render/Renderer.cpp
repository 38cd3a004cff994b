/*
 * Links a renderer to the set that cameras draw from: it joins on enabling, leaves on disabling
 * and reports changed bounds in between. When drawn, it adds one call for each material it has.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/scene/Assets.h"

namespace Engine {

bool Renderer::IsVisible() const {
    if (!IsRunning()) return false;
    const Bounds bounds = WorldBounds();
    // One camera is enough, but the same one must both include the layer and see the bounds.
    return std::ranges::any_of(Graphics::Current().cameras, [&](const Camera* camera) {
        return camera->cullingMask.Contains(gameObject->layer) && Frustum(camera->WorldToClip()).Intersects(bounds);
    });
}

void Renderer::SetMaterial(Asset<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Material& Renderer::OwnMaterial() {
    if (materials.empty()) SetMaterial(Assets::Load<Material>(DefaultMaterial()));
    // Copies once and then returns the same material. After SetMaterial the front no longer
    // matches ownMaterial, so the next call copies the new one.
    if (materials.front() != ownMaterial) materials.front() = ownMaterial = materials.front()->Copy();
    return *ownMaterial;
}

void Renderer::Awake() {
    if (materials.empty()) SetMaterial(Assets::Load<Material>(DefaultMaterial()));
}

void Renderer::OnEnable() {
    transform->Watch(*this);
    Graphics::Current().renderers.Add(*this);
}

void Renderer::OnDisable() {
    Graphics::Current().renderers.Remove(*this);
}

void Renderer::InvalidateBounds() {
    // Without a slot the renderer is not in the set, and there is nothing to refresh.
    if (slot) Graphics::Current().renderers.Invalidate(*this);
}

void Renderer::SubmitMesh(DrawList& calls, const Mesh& mesh, const Matrix4& matrix, const Texture* texture) const {
    // The calls point to this renderer's properties and to the mesh, so both must outlive the
    // list. Null stands for no overrides.
    const PropertyBlock* block = properties.IsEmpty() ? nullptr : &properties;
    for (const Asset<Material>& material : materials)
        if (material) calls.push_back({&mesh, material.Get(), matrix, color, texture, block});
}

} // namespace Engine
