/*
 * Keeps the entries in a dense array while each renderer remembers its index in it, so that
 * adding, removing and invalidating take constant time, and recomputes stale bounds only in Cull.
 */
#include "engine/render/RendererSet.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void RendererSet::Add(Renderer& renderer) {
    renderer.slot = entries.size();
    entries.push_back({&renderer});
}

void RendererSet::Remove(Renderer& renderer) {
    if (!renderer.slot) return;
    // The last entry fills the gap, so order is not kept. If the renderer is itself the last,
    // these lines write to its own slot, hence the reset comes at the end.
    entries[*renderer.slot] = entries.back();
    entries.back().renderer->slot = renderer.slot;
    entries.pop_back();
    renderer.slot.reset();
}

void RendererSet::Invalidate(const Renderer& renderer) {
    entries[*renderer.slot].isStale = true;
}

std::vector<RendererSet::Entry> RendererSet::Cull(const Frustum& frustum, LayerMask layers) {
    std::vector<Entry> seen;
    for (Entry& entry : entries) {
        // The flag falls first, so a failed WorldBounds is not tried again until the next
        // Invalidate.
        if (std::exchange(entry.isStale, false)) Guarded([&] { entry.bounds = entry.renderer->WorldBounds(); });
        if (frustum.Intersects(entry.bounds) && layers.Contains(entry.renderer->gameObject->layer))
            seen.push_back(entry);
    }
    return seen;
}

} // namespace Engine
