/*
 * Builds the merged geometry of a particle system: each call adds one square or one transformed
 * copy of a model to the same mesh. The disc texture is computed in code and shared through
 * Statics.
 */
#include "engine/animation/ParticleMesh.h"

#include "engine/base/Statics.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

struct SoftDiscTexture : Texture {
    static constexpr int Width = 64;
    static constexpr float SolidFraction = 0.35f;

    SoftDiscTexture() {
        Image image{Vector2Int(Width)};
        for (int y = 0; y < Width; ++y) {
            for (int x = 0; x < Width; ++x) {
                // Runs from about 0 in the middle to 1 at the edges and 1.41 in the corners; from
                // 1 on the smoothstep yields 1 and the color is scaled to 0.
                const float distance = glm::length(Vector2(x, y) / (Width - 1.0f) * 2.0f - 1.0f);
                image.Set({x, y}, Color::White() * (1 - glm::smoothstep(SolidFraction, 1.0f, distance)));
            }
        }
        SetImage(std::move(image));
    }
};

} // namespace

const Texture& ParticleMesh::SoftDisc() {
    return Statics::Get<SoftDiscTexture>();
}

void ParticleMesh::AddBillboard(const Vector3& center, const Quaternion& rotation, float width, Color color) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const auto corner = [&](Vector2 uv) {
        return Vertex{center + axes * Vector3((uv - 0.5f) * width, 0), -axes[2], uv, color};
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void ParticleMesh::AddCopy(const Mesh& model, const Vector3& position, const Quaternion& rotation, float scale,
                           Color color) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Taken before the copy is appended: with 8 vertices present, the model's index 2 becomes 10.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const uint32_t index : model.indices) indices.push_back(first + index);
    for (const Vertex& vertex : model.vertices)
        vertices.push_back({position + axes * vertex.position * scale, axes * vertex.normal, vertex.uv,
                            vertex.color * color, vertex.emission});
}

} // namespace Engine
