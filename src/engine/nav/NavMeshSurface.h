#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

// Builds the navigation mesh from the solid colliders in a volume; triggers never count. There is one mesh at a time,
// and it goes with the surface that built it.
class NavMeshSurface : public Component {
public:
    // Builds the whole mesh before it returns.
    void BuildNavMesh();
    // Rebuilds, on a worker, the tiles in which a collider has come, gone or moved. Until the task ends, the old tiles
    // serve. The first update of a surface that was never built builds everything.
    Task<> UpdateNavMesh();

    Vector3 center; // of the volume, from the object's position; neither turned nor scaled
    Vector3 size{10};
    LayerMask layers;
    LayerMask notWalkableLayers{0}; // those of `layers` on and in whose colliders nobody walks
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;

    REFLECT(NavMeshSurface, Component, center, size, layers, notWalkableLayers, agentRadius, agentHeight, stepHeight)
};

} // namespace Engine
