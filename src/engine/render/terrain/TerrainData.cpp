/*
 * Turns rows of characters into cells and works out the surface from them on demand. OnLoaded must
 * run first, since it fills the cells and their count, which the rest rely on. HeightAt and the
 * mesh vertices both take their heights from GroundAt, so a sampled height agrees with the drawn
 * slope. TrianglesOf draws a plain patch as a flat fan and any other as two facets for each
 * lattice square.
 */
#include "engine/render/terrain/TerrainData.h"

#include "engine/base/Error.h"

namespace Engine {
namespace {

// Clockwise from above.
constexpr std::array<Vector2Int, 4> Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
// Entry i is the neighbour across the edge from Corners[i] to the next corner, so the two orders
// must match.
constexpr std::array<Vector2Int, 4> Sides{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

// The shares of higher ground about a point at which a slope begins and ends.
constexpr float SlopeFoot = 0.14f;
constexpr float SlopeBrow = 0.52f;
// Per lattice point, not per world unit, so the pattern of the noise does not depend on cellSize.
constexpr float NoiseFrequency = 0.37f;
// The upward part of the normal at which a face begins to show the cliff, and at which it shows nothing else.
constexpr float SteepestGround = 0.75f;
constexpr float GentlestCliff = 0.3f;

} // namespace

void TerrainData::OnLoaded() {
    if (rows.size() < 2 || rows[0].size() < 2) Fail("rows: expected at least 2 x 2 cells");
    if (!(cellSize > 0)) Fail("cellSize: expected more than 0");
    cellCount = Vector2Int(rows[0].size(), rows.size());
    cells.clear();
    // The last row is the bottom of the map and has to become z = 0, so the rows are stored from
    // the last to the first.
    for (size_t row = rows.size(); row-- > 0;) {
        if (rows[row].size() != rows[0].size()) Fail("rows[{}]: expected {} characters", row, rows[0].size());
        for (const char character : rows[row]) {
            const auto ground = legend.find({character});
            if (ground == legend.end()) Fail("rows[{}]: '{}' is not in the legend", row, character);
            cells.push_back(ground->second);
        }
    }
}

const TerrainData::Ground& TerrainData::CellAt(Vector2Int cell) const {
    // Repeats the edge cells outwards, so callers may ask for neighbours beyond the map.
    cell = glm::clamp(cell, Vector2Int(0), cellCount - 1);
    return cells.at(cell.y * cellCount.x + cell.x);
}

bool TerrainData::IsPlain(Vector2Int patch) const {
    // Colour counts as well as height: level ground in two colours is not plain.
    return std::ranges::all_of(Corners, [&](Vector2Int corner) { return CellAt(patch + corner) == CellAt(patch); });
}

TerrainData::Ground TerrainData::GroundAt(Vector2Int point) const {
    // The result depends on the point alone, so patches that share an edge get the same heights
    // along it.
    const Vector2Int patch = point / StepsPerCell;
    if (IsPlain(patch)) return CellAt(patch);

    struct Neighbour {
        Ground ground;
        float share;
    };
    std::array<Neighbour, 4> around;
    std::ranges::transform(Corners, around.begin(), [&](Vector2Int corner) {
        // The four shares add up to 1. One step of four along x gives 0.75 to the near cell, 0.25
        // to the next and 0 to the other two.
        const Vector2 nearness = 1.0f - glm::abs(Vector2(point % StepsPerCell) / float{StepsPerCell} - Vector2(corner));
        return Neighbour{CellAt(patch + corner), nearness.x * nearness.y};
    });
    // Of equally high cells the one with the largest share comes last, and so has the best chance
    // to set the colour.
    std::ranges::sort(around, {}, [](const Neighbour& each) { return std::pair(each.ground.height, each.share); });

    // Climbs from the lowest neighbour, each step by as much as the ground that is at least that high calls for.
    const Vector2 place = Vector2(point) * NoiseFrequency;
    const float unevenness = (PerlinNoise(place.x, place.y) - 0.5f) * roughness;
    Ground ground = around[0].ground;
    float higherShare = 1;
    for (size_t i = 1; i < around.size(); ++i) {
        // What is left is the share of this neighbour and all after it. Half way between cells 0
        // and 3 high it is 0.5; without noise the climb is 0.36 / 0.38, about 0.95, and the height
        // 2.84.
        higherShare -= around[i - 1].share;
        // The product is 1 at a share of one half and 0 at 0 and 1, so the noise fades out at both
        // ends of a slope.
        const float wobble = unevenness * 4 * higherShare * (1 - higherShare);
        const float climb = InverseLerp(SlopeFoot, SlopeBrow, higherShare + wobble);
        ground.height += (around[i].ground.height - around[i - 1].ground.height) * climb;
        if (climb > 0.5f) ground.color = around[i].ground.color;
    }
    return ground;
}

float TerrainData::HeightAt(Vector2 position) const {
    // Clamping does not remove a NaN, and turning one into an integer is undefined.
    if (glm::any(glm::isnan(position))) return 0;
    const Vector2 place = glm::clamp(position / cellSize, Vector2(0), Vector2(PatchCount())) * float{StepsPerCell};
    // Cutting off the fraction rounds down, as the clamp leaves nothing negative.
    const Vector2Int point = place;
    const Vector2 within = place - Vector2(point);
    // Each square is cut along its diagonal from (0, 0) to (1, 1).
    const float first = GroundAt(point).height;
    const float second = GroundAt(point + (within.x > within.y ? Corners[3] : Corners[1])).height;
    const float third = GroundAt(point + 1).height;
    // Along the longer side first, then across: heights 0, 1 and 3 at (0.75, 0.25) give 0.75 + 0.5
    // = 1.25.
    return first + (second - first) * std::max(within.x, within.y) + (third - second) * std::min(within.x, within.y);
}

Bounds TerrainData::BoundsOf(Vector2Int first, Vector2Int end) const {
    Bounds box{Vector3(first.x * cellSize, INFINITY, first.y * cellSize),
               Vector3(end.x * cellSize, -INFINITY, end.y * cellSize)};
    // Takes in `end` itself, because the last patches have their far corners on those cells.
    for (int z = first.y; z <= end.y; ++z) {
        for (int x = first.x; x <= end.x; ++x) {
            box.min.y = std::min(box.min.y, CellAt({x, z}).height);
            box.max.y = std::max(box.max.y, CellAt({x, z}).height);
        }
    }
    return box;
}

Vertex TerrainData::VertexAt(Vector2Int point) const {
    const Ground ground = GroundAt(point);
    const Vector2 place = Vector2(point) * cellSize / float{StepsPerCell};
    // The upward normal is right for a plain; AddFacet replaces it on slopes.
    return {.position = {place.x, ground.height, place.y}, .normal = Axis::Up, .color = ground.color};
}

std::vector<Vertex> TerrainData::TrianglesOf(Vector2Int first, Vector2Int end, bool withPlains) const {
    std::vector<Vertex> vertices;
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x) {
            if (!IsPlain({x, z}))
                AddShapedPatch(vertices, {x, z});
            else if (withPlains)
                AddPlainPatch(vertices, {x, z});
        }
    }
    return vertices;
}

// A fan that meets every lattice point of a shaped neighbour, so that no crack opens between them.
void TerrainData::AddPlainPatch(std::vector<Vertex>& vertices, Vector2Int patch) const {
    const Vertex centre = VertexAt(patch * StepsPerCell + StepsPerCell / 2);
    for (size_t side = 0; side < Sides.size(); ++side) {
        const Vector2Int start = (patch + Corners[side]) * StepsPerCell;
        const Vector2Int along = Corners[(side + 1) % Corners.size()] - Corners[side];
        // One triangle is enough along a plain neighbour, four along a shaped one, so a patch
        // takes 4 to 16.
        const int stride = IsPlain(patch + Sides[side]) ? StepsPerCell : 1;
        for (int step = 0; step < StepsPerCell; step += stride)
            vertices.insert(vertices.end(),
                            {centre, VertexAt(start + along * step), VertexAt(start + along * (step + stride))});
    }
}

void TerrainData::AddShapedPatch(std::vector<Vertex>& vertices, Vector2Int patch) const {
    for (int square = 0; square < StepsPerCell * StepsPerCell; ++square) {
        const Vector2Int point = patch * StepsPerCell + Vector2Int(square % StepsPerCell, square / StepsPerCell);
        // Both facets share the diagonal from near to far. HeightAt cuts its squares the same way,
        // and the two must change together.
        const Vertex near = VertexAt(point), far = VertexAt(point + 1);
        AddFacet(vertices, {near, VertexAt(point + Corners[1]), far});
        AddFacet(vertices, {near, far, VertexAt(point + Corners[3])});
    }
}

void TerrainData::AddFacet(std::vector<Vertex>& vertices, std::array<Vertex, 3> corners) const {
    const Vector3 origin = corners[0].position;
    const Vector3 normal = Normalized(glm::cross(corners[1].position - origin, corners[2].position - origin));
    // The highest corner gives a steep face its ground colour, so the upper ground reaches down
    // over the edge.
    const Color ground = std::ranges::max(corners, {}, [](const Vertex& corner) { return corner.position.y; }).color;
    // The range runs backwards, as normal.y falls with steepness: 0.6 gives 0.15 / 0.45, a third
    // of the way to the cliff colour.
    const Color color = Lerp(ground, cliffColor, InverseLerp(SteepestGround, GentlestCliff, normal.y));
    for (Vertex& corner : corners) {
        if (normal.y < SteepestGround) corner.color = color;
        // One normal for all three corners shades the facet flat.
        corner.normal = normal;
        vertices.push_back(corner);
    }
}

} // namespace Engine
