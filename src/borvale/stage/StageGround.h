#pragma once

#include "engine/render/terrain/TerrainData.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class NavMeshSurface;
class Terrain;
} // namespace Engine

namespace Borvale {

class BorvaleStageMasterData;

// Shapes the terrain after the stage's block map, with the land at world height 0, and fits the navigation surface to
// it.
class StageGround : public Component {
public:
    Asset<BorvaleStageMasterData> stage;
    Ref<Terrain> terrain;
    Ref<NavMeshSurface> navMeshSurface;

    TerrainData::Ground land;
    TerrainData::Ground seabed;
    Color cliffColor;
    float roughness = 0.3f;

    REFLECT(StageGround, Component, stage, terrain, navMeshSurface, land, seabed, cliffColor, roughness)

private:
    void Awake() override;
};

} // namespace Borvale
