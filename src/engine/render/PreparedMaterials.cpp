/*
 * Works through the list by a counter, one entry per Update; an entry without a material still
 * uses up its turn.
 */
#include "engine/render/PreparedMaterials.h"

namespace Engine {

void PreparedMaterials::Update() {
    if (prepared == materials.size()) return;
    const PreparedMaterial& next = materials[prepared++];
    if (next.material) Graphics::Prepare(*next.material, next.pass);
}

} // namespace Engine
