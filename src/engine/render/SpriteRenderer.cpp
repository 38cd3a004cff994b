/*
 * Submits one shared unit quad, scaled to the sprite's proportions and either left in its object's
 * plane or turned like the camera.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/base/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

struct SpriteQuad {
    Asset<Mesh> mesh = Mesh::Quad({Vector2(-0.5f), Vector2(0.5f)});
};

} // namespace

Bounds SpriteRenderer::WorldBounds() const {
    if (!billboard) return Bounds{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}.Transformed(transform->LocalToWorld());
    // Half the diagonal, so the box holds the quad however the camera turns: a scale of 3 by 4
    // reaches 2.5.
    const float reach = glm::length(Vector2(transform->Scale())) / 2;
    return {transform->Position() - reach, transform->Position() + reach};
}

void SpriteRenderer::Submit(const View& view, DrawList& calls) {
    if (!sprite) return;
    Matrix4 matrix = transform->LocalToWorld();
    if (billboard) {
        // Takes the camera's rotation in place of the object's.
        matrix = glm::scale(glm::mat4_cast(view.camera.transform->Rotation()), transform->Scale());
        matrix[3] = Vector4(transform->Position(), 1);
    }
    const Vector2 size = sprite->Size();
    // A sprite of 200 x 100 becomes 1 x 0.5.
    matrix = glm::scale(matrix, Vector3(size / std::max(size.x, size.y), 1));
    SubmitMesh(calls, *Statics::Get<SpriteQuad>().mesh, matrix, sprite.Get());
}

} // namespace Engine
