#pragma once

#include "venmora/ecs/system/AGameSystem.h"

#include <map>

namespace Engine {
class Material;
class RenderTexture;
} // namespace Engine

namespace Borvale {

class BV_ResourceData;
class BorvaleSaveData;
class RenderingTask;
struct BV_GameState;

// Shows snow blocks as squares of ground snow in place of their models. A square sinks as its block is dug, and is
// cleared when the block is gone.
class ConvertFromSnowBlockToGroundSnowSystem : public AGameSystem {
public:
    ConvertFromSnowBlockToGroundSnowSystem(Asset<HarvestableData> snow, BV_GameState& gameState,
                                           const BV_ResourceData& resources, std::shared_ptr<BorvaleSaveData> record);

    void SetupEvents() override;

    // Paints the block's square into every chunk. With overwriteZeroMode it raises nothing, so that a block which sinks
    // does not spill into the path beside it.
    void TryPaint(const Entity& targetBlock, float fillRate, bool updatePlacementTexture, bool overwriteZeroMode);

private:
    void OnSpawnedEntity(Entity& entity);
    void OnDiged(HarvestableComponent& block, HarvesterComponent&);
    void CbCompleteHarvester(HarvestableComponent& block, const std::vector<HarvesterComponent*>&);
    void PaintCompleted(HarvestableComponent& block);
    void OnGeneratedChunk(RenderingTask& chunk);

    void Paint(RenderingTask& chunk, Vector2 place, float fillRate, bool updatePlacementTexture, bool onlyLowers);
    bool IsSnowBlock(const Entity& entity) const;
    bool IsBroken(const Entity& block) const;
    bool IsRemovable(const HarvestableComponent& block) const;

    BV_GameState& bv_GameState;
    const BV_ResourceData& bv_ResourceData;
    Asset<HarvestableData> nrData_Snow;
    std::shared_ptr<BorvaleSaveData> borvaleSaveData;
    Asset<RenderTexture> snowBlockPlacementTexture; // the raised and cleared squares of all chunks, one over another
    Asset<Material> snowBlockGroundPlacementMat;
    std::map<std::pair<float, float>, float> standingFills; // by x and z, for the chunks that are yet to be made
};

} // namespace Borvale
