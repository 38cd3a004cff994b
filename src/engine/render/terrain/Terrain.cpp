/*
 * Draws a height field tile by tile and answers for its surface in world space. Submit lays out
 * the tiles once there is data, builds a tile's mesh when its box first meets the frustum, and
 * keeps both for later calls. The other public methods read the data directly, so it must be set
 * before they are called.
 */
#include "engine/render/terrain/Terrain.h"

#include "engine/render/terrain/TerrainData.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int PatchesPerTile = 4;

} // namespace

float Terrain::SampleHeight(const Vector3& position) const {
    const Vector3 local = position - transform->Position();
    return data->HeightAt({local.x, local.z});
}

std::vector<Vector3> Terrain::Triangles() const {
    std::vector<Vector3> corners;
    for (const Vertex& vertex : data->TrianglesOf({0, 0}, data->PatchCount()))
        corners.push_back(transform->Position() + vertex.position);
    return corners;
}

Bounds Terrain::WorldBounds() const {
    return data->BoundsOf({0, 0}, data->PatchCount()).Transformed(transform->LocalToWorld());
}

void Terrain::LayTiles() {
    const Vector2Int patchCount = data->PatchCount();
    for (int z = 0; z < patchCount.y; z += PatchesPerTile) {
        for (int x = 0; x < patchCount.x; x += PatchesPerTile) {
            // The last tile may be smaller: 10 patches split into 0-4, 4-8 and 8-10.
            const Vector2Int end = glm::min(Vector2Int(x, z) + PatchesPerTile, patchCount);
            tiles.push_back({{x, z}, end, data->BoundsOf({x, z}, end)});
        }
    }
}

void Terrain::Submit(const View& view, DrawList& calls) {
    if (!data) return;
    if (tiles.empty()) LayTiles();
    const Matrix4& matrix = transform->LocalToWorld();
    for (Tile& tile : tiles) {
        if (!view.frustum.Intersects(tile.box.Transformed(matrix))) continue;
        if (!tile.mesh) {
            tile.mesh = MakeAsset<Mesh>();
            tile.mesh->AddTriangles(data->TrianglesOf(tile.firstPatch, tile.endPatch, drawsPlains));
            tile.mesh->Apply();
        }
        // A tile of nothing but plains has an empty mesh when drawsPlains is off; it is kept, so
        // it is not built again.
        if (!tile.mesh->indices.empty()) SubmitMesh(calls, *tile.mesh, matrix);
    }
}

} // namespace Engine
