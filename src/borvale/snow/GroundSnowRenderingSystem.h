#pragma once

#include "borvale/snow/RenderingTask.h"
#include "engine/scene/Template.h"
#include "venmora/ecs/system/AGameSystem.h"

#include <map>
#include <set>

namespace Borvale {

class BV_ResourceData;
struct BV_GameState;
struct GroundSnowMelterComponent;

// Keeps chunks of ground snow about the player. Melters thaw circles into them, and wherever a block has stood a thin
// cover grows back.
class GroundSnowRenderingSystem : public AGameSystem, public IUpdateSystem {
public:
    GroundSnowRenderingSystem(BV_GameState& gameState, const BV_ResourceData& resources);

    void SetupEvents() override;
    void OnDestroy() override;
    void OnUpdate(float deltaTime) override;

private:
    using Index = std::pair<int, int>; // along x and z

    void OnPreloadedGame();
    void OnSpawnedGroundSnowMelter(Entity& entity);
    void OnSpawnedHarvestable(Entity& entity);

    Index IndexOf(const Vector3& position) const;
    void GenerateTaskAroundPlayer();
    RenderingTask& GenerateRenderingChunk(Index index);
    void Melt(GroundSnowMelterComponent& melter, float deltaTime);
    void SnowPilesUp(float deltaTime);

    BV_GameState& gameState;
    Asset<Material> registerMat;
    Template<GroundSnowRenderingInstance> groundSnowRenderingInstancePrefab;
    const Vector2 CHUNK_SIZE;

    std::map<Index, RenderingTask> renderingTasks;
    std::vector<RenderingTask*> activeTasks;
    std::set<std::pair<float, float>> pileUpPlaces; // the x and z of every block so far
    Entity* playerEntity = nullptr;
    float snowPileUpInterval = 0.25f;
    float snowPileUpTimer = 0;
};

} // namespace Borvale
