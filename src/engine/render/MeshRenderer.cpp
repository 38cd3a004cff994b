/*
 * Places a mesh by its object's transform, for culling and for drawing. Without a mesh it submits
 * nothing and its bounds are the default ones, transformed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

void MeshRenderer::SetMesh(Asset<Mesh> value) {
    mesh = std::move(value);
    InvalidateBounds();
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(transform->LocalToWorld());
}

void MeshRenderer::Submit(const View&, DrawList& calls) {
    if (mesh) SubmitMesh(calls, *mesh, transform->LocalToWorld());
}

} // namespace Engine
