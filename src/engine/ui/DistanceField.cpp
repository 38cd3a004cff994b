#include "engine/ui/DistanceField.h"

namespace Engine {
namespace {

// The distance from the middle of a square to each of its texels.
std::vector<float> DistancesInSquare(int radius) {
    std::vector<float> distances;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x) distances.push_back(glm::length(Vector2(x, y)));
    return distances;
}

// The distance from every texel to the covered part of the picture, up to the spread.
std::vector<float> DistancesTo(const std::vector<uint8_t>& coverage, Vector2Int size, int spread) {
    const ptrdiff_t radius = spread - 1;
    const ptrdiff_t side = 2 * radius + 1;
    const std::vector<float> square = DistancesInSquare(spread - 1);
    std::vector<float> distances(coverage.size(), static_cast<float>(spread));
    for (ptrdiff_t y = radius; y < size.y - radius; ++y)
        for (ptrdiff_t x = radius; x < size.x - radius; ++x) {
            const uint8_t* texel = &coverage[y * size.x + x];
            if (*texel == 0 || std::min({texel[-1], texel[1], texel[-size.x], texel[size.x]}) == UINT8_MAX) continue;
            // How much of a texel is covered tells how far from its middle the edge runs.
            const float toEdge = 0.5f - static_cast<float>(*texel) / UINT8_MAX;
            for (ptrdiff_t row = 0; row < side; ++row) {
                float* nearest = &distances[(y + row - radius) * size.x + x - radius];
                const float* fromTexel = &square[row * side];
                for (ptrdiff_t i = 0; i < side; ++i) nearest[i] = std::min(nearest[i], fromTexel[i] + toEdge);
            }
        }
    return distances;
}

} // namespace

Image MakeDistanceField(const Image& coverage, int spread) {
    Image field = coverage;
    for (uint8_t& texel : field.bytes) texel = UINT8_MAX - texel;
    const std::vector<float> toInside = DistancesTo(coverage.bytes, coverage.size, spread);
    const std::vector<float> toOutside = DistancesTo(field.bytes, coverage.size, spread);
    for (size_t i = 0; i < field.bytes.size(); ++i) {
        const float depth = coverage.bytes[i] > UINT8_MAX / 2 ? toOutside[i] : -toInside[i];
        field.bytes[i] = std::lround(UINT8_MAX * Clamp01(0.5f + 0.5f * depth / static_cast<float>(spread)));
    }
    return field;
}

} // namespace Engine
