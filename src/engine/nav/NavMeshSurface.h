#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <unordered_set>

namespace Engine {

class Collider;
class NavMesh;
struct NavSolid;
struct TileGrid;

// Builds the navigation mesh from the solid colliders in a volume; triggers and moving bodies never count. There is one
// mesh at a time, and it goes with the surface that built it.
class NavMeshSurface : public Component {
public:
    // Builds the whole mesh before it returns.
    void BuildNavMesh();
    // Rebuilds, on a worker, the tiles in which a collider has come, gone or moved. Until the task ends, the old tiles
    // serve. A surface that was never built is built whole.
    Task<> UpdateNavMesh();

    Vector3 center; // of the volume, from the object's position; neither turned nor scaled
    Vector3 size{10};
    LayerMask layers;
    LayerMask notWalkableLayers{0}; // those of `layers` on top of whose colliders nobody walks
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;

    REFLECT(NavMeshSurface, Component, center, size, layers, notWalkableLayers, agentRadius, agentHeight, stepHeight)

private:
    struct TileJob;
    using Jobs = std::vector<TileJob>;

    // A tile stays out of date until a build of it has arrived, so a dropped update loses nothing.
    struct TileVersion {
        int wanted = 1;
        int built = 0;
    };

    void Awake() override;
    void OnDestroy() override;
    void OnSolidChanged(const Collider& collider, const Bounds& bounds);

    static Task<> UpdateOnWorker(Ref<NavMeshSurface> surface);
    void StartMesh();
    Jobs CollectJobs();
    std::vector<NavSolid> CollectSolids(int tile);
    static Jobs Run(const TileGrid& grid, Jobs jobs);
    void Apply(Jobs jobs);

    std::shared_ptr<NavMesh> mesh;
    std::vector<TileVersion> versions;
    // Tells that a collider matters even after it has left `layers`. Never followed.
    std::unordered_set<const Collider*> usedColliders;
};

} // namespace Engine
