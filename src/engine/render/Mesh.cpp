/*
 * Builds triangle lists on the CPU and hands them to the device on demand. The Add methods and
 * direct edits change only vertices and indices; Apply then checks them, recomputes the bounds and
 * marks the device's copy as stale, and the next OnDevice uploads it. Without Apply, drawing and
 * culling go on with the old state.
 */
#include "engine/render/Mesh.h"

#include "engine/base/Error.h"
#include "engine/render/GpuMesh.h"

#include <map>
#include <utility>

namespace Engine {
namespace {

// A vertex's numbers, rounded so that the last bits of a calculation make no difference.
using Fingerprint = std::array<float, sizeof(Vertex) / sizeof(float)>;

// Rounds to steps of 1/4096: 0.5 and 0.50001 both give 2048. Close values on either side of a
// rounding boundary still differ. The binding names every member of Vertex, so a new one has to be
// added here.
Fingerprint FingerprintOf(const Vertex& vertex) {
    const auto& [position, normal, uv, color, emission] = vertex;
    Fingerprint numbers{position.x, position.y, position.z, normal.x, normal.y, normal.z, uv.x,
                        uv.y,       color.r,    color.g,    color.b,  color.a,  emission};
    for (float& number : numbers) number = std::round(number * 4096);
    return numbers;
}

} // namespace

Asset<Mesh> Mesh::Quad(const Rect& rect) {
    const auto corner = [&](Vector2 uv) {
        // One uv places the corner and picks its texel: (1, 1) is the rectangle's maximum.
        return Vertex{.position = {rect.min + rect.Size() * uv, 0}, .normal = -Axis::Forward, .uv = uv};
    };
    Asset<Mesh> mesh = MakeAsset<Mesh>();
    mesh->AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    mesh->Apply();
    return mesh;
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddTriangles(const std::vector<Vertex>& corners) {
    // Lives for one call, so vertices added earlier are not merged with. Of those alike, the first
    // is kept unrounded.
    std::map<Fingerprint, uint32_t> known;
    for (const Vertex& corner : corners) {
        const auto [entry, isNew] = known.try_emplace(FingerprintOf(corner), vertices.size());
        if (isNew) vertices.push_back(corner);
        indices.push_back(entry->second);
    }
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Two triangles share the diagonal from a to c: with 4 vertices there already, 4 5 6 and 4 6
    // 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Apply() {
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); })) {
        // Emptied before the throw, so that a caller who catches it is not left with indices that
        // point nowhere.
        indices.clear();
        Fail("A mesh has an index beyond its {} vertices", vertices.size());
    }
    // Starts from a real vertex, as starting from the origin could make the box too large.
    bounds = vertices.empty() ? Bounds() : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    isUploaded = false;
}

GpuMesh& Mesh::OnDevice() const {
    if (!gpu) gpu = std::make_shared<GpuMesh>();
    // Sets the flag and tests its old value in one go, so an unchanged mesh is uploaded once. The
    // GpuMesh itself is kept across changes.
    if (!std::exchange(isUploaded, true)) gpu->Upload(*this);
    return *gpu;
}

} // namespace Engine
