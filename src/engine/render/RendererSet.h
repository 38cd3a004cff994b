#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace Engine {

class Frustum;
class Renderer;
struct LayerMask;

// The enabled renderers. Their bounds lie side by side, so that culling never touches one that is still and unseen.
class RendererSet {
public:
    struct Entry {
        Renderer* renderer;
        Bounds bounds;
        bool isStale = true;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Invalidate(const Renderer& renderer);

    std::vector<Entry> Cull(const Frustum& frustum, LayerMask layers);

private:
    std::vector<Entry> entries;
};

} // namespace Engine
