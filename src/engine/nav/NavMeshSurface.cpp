/*
 * Counts changes for each tile and rebuilds the tiles whose count is ahead of their last build.
 * Work passes through three steps: CollectJobs reads the scene into jobs, Run builds them without
 * touching the scene, and Apply puts the results into the mesh. BuildNavMesh does all three at
 * once on a fresh mesh; an update hands the middle one to a worker.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/base/Worker.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/TileBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine {

struct NavMeshSurface::TileJob {
    int tile = 0;
    int version = 0;
    std::vector<NavSolid> solids;
    TileData result;
};

void NavMeshSurface::BuildNavMesh() {
    StartMesh();
    Apply(Run(mesh->grid, CollectJobs()));
}

Task<> NavMeshSurface::UpdateNavMesh() {
    return UpdateOnWorker(this);
}

// Static, with a Ref, because the surface may be destroyed while the worker is busy.
Task<> NavMeshSurface::UpdateOnWorker(Ref<NavMeshSurface> surface) {
    if (!surface) co_return;
    if (!surface->mesh) surface->StartMesh();
    const std::shared_ptr<NavMesh> mesh = surface->mesh;
    Jobs jobs = surface->CollectJobs();
    if (jobs.empty()) co_return;

    jobs = co_await RunOnWorker(
        [grid = mesh->grid, jobs = std::move(jobs)]() mutable { return Run(grid, std::move(jobs)); });
    // A mesh started in the meantime has its own versions, so results for the old one are dropped.
    if (surface && surface->mesh == mesh) surface->Apply(std::move(jobs));
}

void NavMeshSurface::Awake() {
    Physics::OnSolidChanged().Subscribe(this, &NavMeshSurface::OnSolidChanged);
}

void NavMeshSurface::OnDestroy() {
    // Another surface may have put its mesh in place since.
    if (Navigation::Current().mesh == mesh) Navigation::Current().SetMesh(nullptr);
}

void NavMeshSurface::OnSolidChanged(const Collider& collider, const Bounds& bounds) {
    if (!mesh || !(layers.Contains(collider.gameObject->layer) || usedColliders.contains(&collider))) return;
    for (const int tile : mesh->grid.TilesShapedBy(bounds)) ++versions.at(tile).wanted;
}

void NavMeshSurface::StartMesh() {
    const Vector3 middle = transform->Position() + center;
    // A negative size counts like a positive one.
    const Vector3 half = glm::abs(size) / 2.0f;
    mesh = std::make_shared<NavMesh>(TileGrid{{middle - half, middle + half}, agentRadius, agentHeight, stepHeight});
    versions.assign(mesh->grid.Count(), {});
    usedColliders.clear();
    Navigation::Current().SetMesh(mesh);
}

NavMeshSurface::Jobs NavMeshSurface::CollectJobs() {
    Physics::Sync();
    Jobs jobs;
    // A fresh mesh has 1 wanted and 0 built everywhere, so all its tiles qualify.
    for (int tile = 0; tile < std::ssize(versions); ++tile)
        if (versions[tile].built != versions[tile].wanted)
            jobs.push_back({tile, versions[tile].wanted, CollectSolids(tile)});
    return jobs;
}

std::vector<NavSolid> NavMeshSurface::CollectSolids(int tile) {
    std::vector<NavSolid> solids;
    for (const Collider* collider : Physics::SolidsIn(mesh->grid.Surroundings(tile), layers)) {
        if (const Rigidbody* body = collider->AttachedBody(); body && !body->isKinematic) continue;
        solids.push_back({collider->Shape(), !notWalkableLayers.Contains(collider->gameObject->layer)});
        usedColliders.insert(collider);
    }
    return solids;
}

NavMeshSurface::Jobs NavMeshSurface::Run(const TileGrid& grid, Jobs jobs) {
    for (TileJob& job : jobs) job.result = BuildTile(grid, job.tile, job.solids);
    return jobs;
}

void NavMeshSurface::Apply(Jobs jobs) {
    for (TileJob& job : jobs) {
        // A later update may have overtaken this one.
        if (job.version <= versions.at(job.tile).built) continue;
        // If a collider moved during the build, wanted is 3 while the job carries 2; the tile then
        // stays out of date for the next update.
        versions.at(job.tile).built = job.version;
        mesh->ReplaceTile(job.tile, std::move(job.result));
    }
}

} // namespace Engine
