#include "engine/render/terrain/Water.h"

#include "engine/render/Texture.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/render/terrain/TerrainData.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// The map's red channel runs from this far above the surface to this far below it, as Water.shader expects.
constexpr float DepthRange = 2;
constexpr int ShallowsReach = 3; // in texels
// Open water about the terrain, so that the map's edge, which goes on for ever, shows no coast.
constexpr int ChartMargin = 2 * ShallowsReach + 1;

// Averages each value with its neighbours at that stride.
void Blur(std::vector<float>& values, int stride) {
    const std::vector<float> sharp = values;
    const int reach = ShallowsReach * stride;
    for (int i = reach; i + reach < std::ssize(values); ++i) {
        float sum = 0;
        for (int near = i - reach; near <= i + reach; near += stride) sum += sharp[near];
        values[i] = sum / (2 * ShallowsReach + 1);
    }
}

} // namespace

Bounds Water::WorldBounds() const {
    const Vector3 extents(reach, 0, reach);
    return {transform->Position() - extents, transform->Position() + extents};
}

void Water::Submit(const View&, DrawList& calls) {
    if (!surface) {
        surface = Mesh::Quad({Vector2(-reach), Vector2(reach)});
        if (terrain && terrain->data) ChartShore();
    }
    SubmitMesh(calls, *surface, glm::translate(Matrix4(), transform->Position()) * glm::mat4_cast(Euler({90, 0, 0})));
}

void Water::ChartShore() {
    const TerrainData& land = *terrain->data;
    const Vector3 origin = terrain->transform->Position();
    const float level = transform->Position().y - origin.y;
    const float spacing = land.cellSize / TerrainData::StepsPerCell;
    Image chart(land.PatchCount() * TerrainData::StepsPerCell + 1 + 2 * ChartMargin);
    const auto texelOf = [&](int index) { return Vector2Int(index % chart.size.x, index / chart.size.x); };

    std::vector<float> depths(chart.size.x * chart.size.y);
    std::vector<float> nearLand(depths.size());
    for (int i = 0; i < std::ssize(depths); ++i) {
        depths[i] = level - land.HeightAt(Vector2(texelOf(i) - ChartMargin) * spacing);
        nearLand[i] = depths[i] <= 0 ? 1 : 0;
    }
    for (const int stride : {1, chart.size.x, 1, chart.size.x}) Blur(nearLand, stride);
    for (int i = 0; i < std::ssize(depths); ++i)
        chart.Set(texelOf(i), {InverseLerp(-DepthRange, DepthRange, depths[i]), nearLand[i], 0, 1});

    const Vector2 corner = Vector2(origin.x, origin.z) - (ChartMargin + 0.5f) * spacing;
    properties.Set("_ShoreRect", Vector4(corner, 1.0f / (Vector2(chart.size) * spacing)));
    properties.Set("_Shore", MakeAsset<Texture>(std::move(chart)));
}

} // namespace Engine
