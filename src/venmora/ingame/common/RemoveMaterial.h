#pragma once

#include "engine/render/Renderer.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Ingame {

// Takes one use of an overlay material off the renderer; nothing when it has none.
inline void RemoveMaterial(Renderer& renderer, const Asset<Material>& material) {
    const auto found = std::ranges::find(renderer.materials, material);
    if (found != renderer.materials.end()) renderer.materials.erase(found);
}

} // namespace Venmora::Ingame
