/*
 * Builds the terrain when the component awakes. The block map becomes a chart of land and sea, the
 * terrain data is filled and loaded from that chart, and the terrain and navigation surface are
 * then laid over the same area.
 */
#include "borvale/stage/StageGround.h"

#include "borvale/data/World.h"
#include "borvale/stage/BorvaleStageMasterData.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Transform.h"

namespace Borvale {

namespace {

constexpr char Land = '#';
constexpr char Sea = '.';

// The stage's map as land and sea, within a ring of sea, so that land at its edge has a shore too.
std::vector<std::string> ChartOf(const BorvaleStageMasterData& stage) {
    const std::vector<std::string>& map = stage.blockDistribution.map;
    size_t width = 0;
    for (const std::string& line : map) width = std::max(width, line.size());

    // The ring shifts everything by one, so map cell (0, 0) lands at chart (1, 1). Lines shorter
    // than the longest are filled up with sea.
    std::vector<std::string> chart(map.size() + 2, std::string(width + 2, Sea));
    for (size_t line = 0; line < map.size(); ++line)
        for (size_t cell = 0; cell < map[line].size(); ++cell)
            if (stage.water.find(map[line][cell]) == std::string::npos) chart[line + 1][cell + 1] = Land;
    return chart;
}

} // namespace

void StageGround::Awake() {
    const Asset<TerrainData> data = MakeAsset<TerrainData>();
    data->cellSize = CELL_SIZE;
    data->roughness = roughness;
    data->cliffColor = cliffColor;
    data->legend = {{{Land}, land}, {{Sea}, seabed}};
    data->rows = ChartOf(*stage);
    data->OnLoaded();

    const int lineCount = static_cast<int>(stage->blockDistribution.map.size());
    const Vector3 corner = CellToWorld(lineCount, -1, lineCount);
    terrain->data = data;
    terrain->transform->SetPosition(corner - Axis::Up * land.height);

    const Vector2 extent = Vector2(data->PatchCount()) * CELL_SIZE;
    // The surface's centre is relative to its transform, hence the subtraction. Its height and
    // vertical size stay as they were set.
    const Vector3 middle = corner + Vector3(extent.x, 0, extent.y) / 2.0f - navMeshSurface->transform->Position();
    navMeshSurface->center = {middle.x, navMeshSurface->center.y, middle.z};
    navMeshSurface->size = {extent.x, navMeshSurface->size.y, extent.y};
}

} // namespace Borvale
