#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

#include <functional>

namespace Engine {
class Mesh;
} // namespace Engine

namespace Borvale {

// The meshes for a square between four cell centres, which the snow's shader then raises. The u of a vertex falls from
// 1 to 0 as it nears the water.
struct PatchMeshes {
    PatchMeshes();

    // Level on the land, and tucked into its cliffs. `heightAt` is asked about points measured from the first corner.
    static Asset<Mesh> Coast(const std::function<float(Vector2)>& heightAt);
    // How many of the four corners are land.
    static int CountLand(const std::function<float(Vector2)>& heightAt);

    // That many inland patches side by side along x, the last one's triangles first, as a row is drawn from the
    // camera's side. A software rasteriser sets up every call at a cost of some hundred triangles.
    const Mesh& Row(bool hasDrifts, int count);

private:
    Asset<Mesh> flat;
    Asset<Mesh> drifts;
    std::vector<Asset<Mesh>> flatRows; // by count, made when first asked for
    std::vector<Asset<Mesh>> driftRows;
};

} // namespace Borvale
