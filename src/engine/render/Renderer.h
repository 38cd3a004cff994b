#pragma once

#include "engine/render/DrawCall.h"
#include "engine/render/Frustum.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

// What a renderer is asked to draw for. The frustum is the light's while shadows are drawn.
struct View {
    const Camera& camera;
    Frustum frustum;
};

// Base of everything that cameras draw. Opaque materials are drawn first, near to far; the others follow by sorting
// order, far to near. A subclass that overrides one of the callbacks below must call it too.
class Renderer : public Component {
public:
    // Whether it is enabled and its bounds reach into the view of an enabled camera. Needs no graphics device.
    bool IsVisible() const;
    virtual Bounds WorldBounds() const = 0;

    // Replaces the first material.
    void SetMaterial(Asset<Material> material);
    // The first material, which from now on is a copy that no other renderer shares.
    Material& OwnMaterial();

    // Adds its draw calls, which keep their order. Called only when a frame is really drawn, under a cover that hides
    // the screen too, and when the bounds are in view.
    virtual void Submit(const View& view, DrawList& calls) = 0;

    // Each draws the whole renderer, so a further one is an overlay. An empty list gets the default on waking.
    std::vector<Asset<Material>> materials;
    PropertyBlock properties; // in place of the materials' values of the same names
    Color color;              // multiplies the vertex colours
    int sortingOrder = 0;
    bool castsShadows = true;

    REFLECT(Renderer, Component, materials, properties, color, sortingOrder, castsShadows)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { InvalidateBounds(); }
    void OnTransformChanged() override { InvalidateBounds(); }

    // To be called when WorldBounds has changed for another reason than a move. Cheap.
    void InvalidateBounds();
    // Adds one call for each material.
    void SubmitMesh(DrawList& calls, const Mesh& mesh, const Matrix4& matrix, const Texture* texture = nullptr) const;
    virtual std::string DefaultMaterial() const { return "materials/Lit"; }

private:
    friend class RendererSet;

    std::optional<size_t> slot; // in the set of enabled renderers
    Asset<Material> ownMaterial;
};

} // namespace Engine
