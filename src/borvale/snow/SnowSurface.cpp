/*
 * Splits a chunk into patches and draws those in view, row by row. Lay must come first, as it sets
 * up the grid that the other methods index. Changes of paint just set flags on patches. Submit
 * surveys a patch when it is first seen, joins inland ones into long meshes, and asks for one bake
 * for each row with stale patches in view.
 */
#include "borvale/snow/SnowSurface.h"

#include "borvale/data/World.h"
#include "borvale/snow/PatchMeshes.h"
#include "engine/base/Statics.h"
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

Bounds BoxOver(const Rect& area, float height) {
    return {{area.min.x, 0, area.min.y}, {area.max.x, height, area.max.y}};
}

} // namespace

void SnowSurface::Lay(const Rect& chunkArea, Ref<Terrain> land) {
    terrain = std::move(land);
    // The grid snaps to whole cells, at least BakeReach inside the chunk. With a cell of 3, a
    // chunk from 2 to 50 gets 15 patches from 3 to 48, and one that begins at 47 takes over at 48.
    origin = glm::ceil((chunkArea.min + BakeReach) / CELL_SIZE) * CELL_SIZE;
    patchCount = Vector2Int(chunkArea.Size() / CELL_SIZE) - 1;
    patches.assign(patchCount.x * patchCount.y, {});
    InvalidateBounds();
}

template <class Visit>
void SnowSurface::ForEachPatchNear(const Rect& area, Visit visit) {
    const Rect reach = Grown(area, BakeReach + FilterReach);
    // Clamped to the grid, so an area far off the chunk visits nothing. With a cell and an origin
    // of 3, x from 10 to 11 grows to 8.9 to 12.1 and visits patches 1 to 3.
    const Vector2Int first = glm::max(glm::floor((reach.min - origin) / CELL_SIZE), 0.0f);
    const Vector2Int end = glm::min(glm::ceil((reach.max - origin) / CELL_SIZE), Vector2(patchCount));
    for (int z = first.y; z < end.y; ++z)
        for (int x = first.x; x < end.x; ++x) visit(patches[z * patchCount.x + x]);
}

void SnowSurface::Invalidate(const Rect& area) {
    ForEachPatchNear(area, [](Patch& patch) { patch.isStale = true; });
}

// The flag stays until the next Lay, even after the block has gone.
void SnowSurface::AllowDrifts(const Rect& area) {
    ForEachPatchNear(area, [](Patch& patch) { patch.hasDrifts = true; });
}

Rect SnowSurface::AreaOf(Vector2Int firstPatch, Vector2Int size) const {
    return {origin + Vector2(firstPatch) * CELL_SIZE, origin + Vector2(firstPatch + size) * CELL_SIZE};
}

Bounds SnowSurface::WorldBounds() const {
    return BoxOver(AreaOf({0, 0}, patchCount), HighestDrift);
}

// Runs once for a patch, so later changes to the terrain go unnoticed until the next Lay.
void SnowSurface::Survey(Patch& patch, Vector2 corner) const {
    const auto heightAt = [&](Vector2 offset) {
        const Vector2 point = corner + offset;
        return terrain ? terrain->transform->Position().y + terrain->SampleHeight({point.x, 0, point.y}) : 0;
    };
    const int landCount = PatchMeshes::CountLand(heightAt);
    patch.ground = landCount == 0 ? Ground::Water : landCount == 4 ? Ground::Inland : Ground::Coast;
    if (patch.ground == Ground::Coast) patch.coastMesh = PatchMeshes::Coast(heightAt);
}

void SnowSurface::Submit(const View& view, DrawList& calls) {
    for (int row = 0; row < patchCount.y; ++row)
        if (view.frustum.Intersects(BoxOver(AreaOf({0, row}, {patchCount.x, 1}), HighestDrift)))
            SubmitRow(row, view.frustum, calls);
}

void SnowSurface::SubmitRow(int row, const Frustum& frustum, DrawList& calls) {
    Rect stale;
    // Inland patches in view side by side, of which the first is the lowest in x, are drawn as one.
    struct Run {
        int first = 0;
        int count = 0;
        bool hasDrifts = false;
    } run;
    const auto submitRun = [&] {
        if (run.count == 0) return;
        const Mesh& mesh = Statics::Get<PatchMeshes>().Row(run.hasDrifts, run.count);
        SubmitMesh(calls, mesh, glm::translate(Matrix4(), BoxOver(AreaOf({run.first, row}, {1, 1}), 0).min));
        run.count = 0;
    };
    // From the camera's side, so that drifts hide what lies behind them before it is shaded.
    for (Vector2Int place{patchCount.x - 1, row}; place.x >= 0; --place.x) {
        Patch& patch = patches[row * patchCount.x + place.x];
        const Rect area = AreaOf(place, {1, 1});
        const Bounds box = BoxOver(area, patch.hasDrifts ? HighestDrift : 0);
        const bool isSeen = frustum.Intersects(box);
        if (isSeen && patch.ground == Ground::Unseen) Survey(patch, area.min);
        const bool joinsRun = run.count == 0 || run.hasDrifts == patch.hasDrifts;
        // A run ends at whatever it cannot hold, and before a coast patch is submitted, which
        // keeps the order of drawing. Patches 7, 6 and 5 in one run give a first of 5 and a count
        // of 3.
        if (!isSeen || patch.ground != Ground::Inland || !joinsRun) submitRun();
        if (!isSeen || patch.ground == Ground::Water) continue;
        // Only a patch that is drawn loses the flag, so one out of view is baked when it comes
        // into view.
        if (std::exchange(patch.isStale, false)) stale = Union(stale, area);
        if (patch.ground == Ground::Coast)
            SubmitMesh(calls, *patch.coastMesh, glm::translate(Matrix4(), box.min));
        else
            run = {.first = place.x, .count = run.count + 1, .hasDrifts = patch.hasDrifts};
    }
    submitRun();
    if (HasArea(stale)) onBakeNeeded(Grown(stale, FilterReach));
}

} // namespace Borvale
