#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

// A material, and the pass that it is to be ready for.
struct PreparedMaterial {
    Asset<Material> material;
    Graphics::Pass pass = Graphics::Pass::Scene;

    REFLECT(PreparedMaterial, (), material, pass)
};

// Readies materials for a scene still to come, one a frame from its first frame on and in the order given, so that
// the first frame there need not wait for them. Whatever is left when it goes is readied on first use, as ever. In
// content: {"PreparedMaterials": {"materials": [{"material": "materials/Lit", "pass": "Scene"}]}}.
class PreparedMaterials : public Component {
public:
    std::vector<PreparedMaterial> materials;

    REFLECT(PreparedMaterials, Component, materials)

private:
    void Update() override;

    size_t prepared = 0;
};

} // namespace Engine
