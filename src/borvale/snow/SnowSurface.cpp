#include "borvale/snow/SnowSurface.h"

#include "borvale/data/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Transform.h"
#include "venmora/ingame/paint/Areas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Borvale {
namespace {

constexpr float HighestDrift = 1.5f;
// How far from a texel the bake looks for thin cover.
constexpr float BakeReach = 0.9f;
// Filtering reads a texel beyond the edge of a patch.
constexpr float FilterReach = 0.2f;
constexpr float LowestLand = -0.1f;
constexpr int RingOfCells = 1;

// Where a patch is cut, each way. The cuts gather about the middle, where one cell meets the next and drifts end.
constexpr std::array DriftCuts{0.0f, 0.22f, 0.38f, 0.5f, 0.62f, 0.78f, 1.0f};
constexpr std::array FlatCuts{0.0f, 1.0f};

Asset<Mesh> PatchMesh(std::span<const float> cuts) {
    const auto corner = [&](size_t x, size_t z) {
        return Vertex{.position = CELL_SIZE * Vector3(cuts[x], 0, cuts[z]), .uv = {cuts[x], cuts[z]}};
    };
    const size_t middle = cuts.size() / 2;
    std::vector<Vertex> corners;
    for (size_t z = 0; z + 1 < cuts.size(); ++z) {
        for (size_t x = 0; x + 1 < cuts.size(); ++x) {
            std::array quad{corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z)};
            // The diagonals run round the cell centres, as the slopes do.
            if ((x < middle) == (z < middle)) std::ranges::rotate(quad, quad.begin() + 1);
            corners.insert(corners.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
    }
    Asset<Mesh> mesh = MakeAsset<Mesh>();
    mesh->AddTriangles(corners);
    mesh->Apply();
    return mesh;
}

Bounds BoxOver(const Rect& area, float height) {
    return {{area.min.x, 0, area.min.y}, {area.max.x, height, area.max.y}};
}

} // namespace

void SnowSurface::Lay(const Rect& chunkArea, Ref<Terrain> land) {
    terrain = std::move(land);
    origin = glm::ceil((chunkArea.min + BakeReach) / CELL_SIZE) * CELL_SIZE;
    patchCount = Vector2Int(chunkArea.Size() / CELL_SIZE) - 1;
    patches.assign(patchCount.x * patchCount.y, {});
    InvalidateBounds();
}

template <class Visit>
void SnowSurface::ForEachPatchNear(const Rect& area, Visit visit) {
    const Rect reach = Grown(area, BakeReach + FilterReach);
    const Vector2Int first = glm::max(glm::floor((reach.min - origin) / CELL_SIZE), 0.0f);
    const Vector2Int end = glm::min(glm::ceil((reach.max - origin) / CELL_SIZE), Vector2(patchCount));
    for (int z = first.y; z < end.y; ++z)
        for (int x = first.x; x < end.x; ++x) visit(patches[z * patchCount.x + x]);
}

void SnowSurface::Invalidate(const Rect& area) {
    ForEachPatchNear(area, [](Patch& patch) { patch.isStale = true; });
}

void SnowSurface::AllowDrifts(const Rect& area) {
    ForEachPatchNear(area, [](Patch& patch) { patch.hasDrifts = true; });
}

Rect SnowSurface::AreaOf(Vector2Int firstPatch, Vector2Int size) const {
    return {origin + Vector2(firstPatch) * CELL_SIZE, origin + Vector2(firstPatch + size) * CELL_SIZE};
}

Bounds SnowSurface::WorldBounds() const {
    return BoxOver(AreaOf({0, 0}, patchCount), HighestDrift);
}

void SnowSurface::Prepare() {
    flatMesh = PatchMesh(FlatCuts);
    driftMesh = PatchMesh(DriftCuts);
    for (int z = -RingOfCells; z <= patchCount.y + RingOfCells; ++z) {
        for (int x = -RingOfCells; x <= patchCount.x + RingOfCells; ++x) {
            const Vector3 cell{origin.x + x * CELL_SIZE, 0, origin.y + z * CELL_SIZE};
            landCells.push_back(!terrain ||
                                terrain->transform->Position().y + terrain->SampleHeight(cell) > LowestLand);
        }
    }
}

bool SnowSurface::IsLand(Vector2Int first, Vector2Int last) const {
    const int width = patchCount.x + 1 + 2 * RingOfCells;
    for (int z = first.y; z <= last.y; ++z)
        for (int x = first.x; x <= last.x; ++x)
            if (!landCells[(z + RingOfCells) * width + x + RingOfCells]) return false;
    return true;
}

void SnowSurface::Submit(const View& view, DrawList& calls) {
    if (!flatMesh) Prepare();
    for (int row = 0; row < patchCount.y; ++row)
        if (view.frustum.Intersects(BoxOver(AreaOf({0, row}, {patchCount.x, 1}), HighestDrift)))
            SubmitRow(row, view.frustum, calls);
}

void SnowSurface::SubmitRow(int row, const Frustum& frustum, DrawList& calls) {
    Rect stale;
    // From the camera's side, so that drifts hide what lies behind them before it is shaded.
    for (Vector2Int place{patchCount.x - 1, row}; place.x >= 0; --place.x) {
        Patch& patch = patches[row * patchCount.x + place.x];
        const Rect area = AreaOf(place, {1, 1});
        const Bounds box = BoxOver(area, patch.hasDrifts ? HighestDrift : 0);
        if (!frustum.Intersects(box) || !IsLand(place, place + 1)) continue;
        if (std::exchange(patch.isStale, false)) stale = Union(stale, area);

        // The tint tells the shader which corners lie inland; towards the others it fades into the terrain.
        const auto inland = [&](Vector2Int corner) {
            return IsLand(place + corner - 1, place + corner + 1) ? 1.f : 0.f;
        };
        calls.push_back({.mesh = (patch.hasDrifts ? driftMesh : flatMesh).Get(),
                         .material = materials.front().Get(),
                         .matrix = glm::translate(Matrix4(), box.min),
                         .tint = {inland({0, 0}), inland({1, 0}), inland({0, 1}), inland({1, 1})}});
    }
    if (HasArea(stale)) onBakeNeeded(Grown(stale, FilterReach));
}

} // namespace Borvale
