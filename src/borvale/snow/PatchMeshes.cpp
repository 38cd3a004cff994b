#include "borvale/snow/PatchMeshes.h"

#include "borvale/data/World.h"
#include "engine/render/terrain/TerrainData.h"

#include <span>

namespace Borvale {
namespace {

// Where a patch is cut, each way: as the terrain is, so that the two meet cleanly at the coast.
constexpr std::array DriftCuts{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
static_assert(DriftCuts.size() == TerrainData::StepsPerCell + 1);
// A flat patch overlaps its neighbours a little, or their finer edges would leave pinholes.
constexpr std::array FlatCuts{-0.002f, 1.002f};

constexpr float LowestLand = -0.1f;
// The shares of land about a point at which the surface leaves the top of the terrain, and at which it is well inside.
constexpr float LevelShare = 0.75f;
constexpr float BuriedShare = 0.6f;
constexpr float BuriedDepth = 0.03f;
// It falls faster than a cliff, so that only a drift shows on one.
constexpr float CliffSteepening = 1.9f;

// Those that run round the cell centres suit the slopes of drifts.
enum class Diagonals { AsTerrain, RoundCenters };

Asset<Mesh> Grid(std::span<const float> cuts, Diagonals diagonals, const std::function<Vertex(Vector2)>& vertexAt) {
    Asset<Mesh> mesh = MakeAsset<Mesh>();
    for (const float z : cuts)
        for (const float x : cuts) mesh->vertices.push_back(vertexAt({x, z}));
    const auto width = static_cast<uint32_t>(cuts.size());
    for (uint32_t z = 0; z + 1 < width; ++z) {
        for (uint32_t x = 0; x + 1 < width; ++x) {
            const uint32_t first = z * width + x;
            std::array quad{first, first + width, first + width + 1, first + 1};
            if (diagonals == Diagonals::RoundCenters && (x < width / 2) == (z < width / 2))
                std::ranges::rotate(quad, quad.begin() + 1);
            mesh->indices.insert(mesh->indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
    }
    mesh->Apply();
    return mesh;
}

Vertex LevelVertex(Vector2 place) {
    return {.position = CELL_SIZE * Vector3(place.x, 0, place.y), .uv = {1, 0}};
}

// 1 for each corner that is land, in the order (0, 0), (1, 0), (0, 1), (1, 1).
Vector4 LandCorners(const std::function<float(Vector2)>& heightAt) {
    const auto isLand = [&](float x, float z) { return heightAt(CELL_SIZE * Vector2(x, z)) > LowestLand; };
    return {isLand(0, 0), isLand(1, 0), isLand(0, 1), isLand(1, 1)};
}

} // namespace

PatchMeshes::PatchMeshes()
    : flat(Grid(FlatCuts, Diagonals::AsTerrain, LevelVertex)),
      drifts(Grid(DriftCuts, Diagonals::RoundCenters, LevelVertex)) {}

Asset<Mesh> PatchMeshes::Coast(const std::function<float(Vector2)>& heightAt) {
    const Vector4 land = LandCorners(heightAt);
    return Grid(DriftCuts, Diagonals::AsTerrain, [&](Vector2 place) {
        const float share = Lerp(Lerp(land.x, land.y, place.x), Lerp(land.z, land.w, place.x), place.y);
        Vertex vertex = LevelVertex(place);
        vertex.uv.x = InverseLerp(BuriedShare, LevelShare, share);
        vertex.position.y = CliffSteepening * heightAt(CELL_SIZE * place) - BuriedDepth * (1 - vertex.uv.x);
        return vertex;
    });
}

const Mesh& PatchMeshes::Row(bool hasDrifts, int count) {
    std::vector<Asset<Mesh>>& rows = hasDrifts ? driftRows : flatRows;
    if (std::ssize(rows) <= count) rows.resize(count + 1);
    Asset<Mesh>& row = rows[count];
    if (row) return *row;
    const Mesh& patch = hasDrifts ? *drifts : *flat;
    row = MakeAsset<Mesh>();
    for (int i = count - 1; i >= 0; --i) {
        const auto first = static_cast<uint32_t>(row->vertices.size());
        for (Vertex vertex : patch.vertices) {
            vertex.position.x += CELL_SIZE * static_cast<float>(i);
            row->vertices.push_back(vertex);
        }
        for (const uint32_t index : patch.indices) row->indices.push_back(first + index);
    }
    row->Apply();
    return *row;
}

int PatchMeshes::CountLand(const std::function<float(Vector2)>& heightAt) {
    return static_cast<int>(glm::dot(LandCorners(heightAt), Vector4(1)));
}

} // namespace Borvale
