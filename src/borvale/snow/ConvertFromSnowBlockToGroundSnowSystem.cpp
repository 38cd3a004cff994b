/*
 * Draws snow blocks as raised squares in the ground snow instead of by their own models. Spawning
 * paints a block's square full, digging lowers it, and completed or forced removal paints it at 0.
 * Every such change goes through TryPaint, which records the fill and passes it to the active
 * chunks. The record, standingFills, lets a chunk generated later catch up with blocks already
 * standing.
 */
#include "borvale/snow/ConvertFromSnowBlockToGroundSnowSystem.h"

#include "borvale/data/BV_GameState.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/snow/RenderingTask.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/paint/Areas.h"

namespace Borvale {
namespace {

using System = ConvertFromSnowBlockToGroundSnowSystem;

constexpr float SquareHalfSide = 1.7f;
constexpr float LowestStandingFill = 0.85f;
constexpr float ChunkMargin = 0.1f; // of its size

} // namespace

// The material is copied so that painting works on this system's own instance and not on the
// shared resource.
ConvertFromSnowBlockToGroundSnowSystem::ConvertFromSnowBlockToGroundSnowSystem(Asset<HarvestableData> snow,
                                                                               BV_GameState& gameState,
                                                                               const BV_ResourceData& resources,
                                                                               std::shared_ptr<BorvaleSaveData> record)
    : bv_GameState(gameState),
      bv_ResourceData(resources),
      nrData_Snow(std::move(snow)),
      borvaleSaveData(std::move(record)),
      snowBlockPlacementTexture(MakeAsset<RenderTexture>(RenderingTask::TEXTURE_SIZE)),
      snowBlockGroundPlacementMat(resources.snowBlockGroundPlacementMat->Copy()) {}

void System::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &System::OnSpawnedEntity);
    gameEvent->cbCompletedHarvest.Subscribe(this, &System::CbCompleteHarvester);
    gameEvent->cbPostHarvesting.Subscribe(this, &System::OnDiged);
    gameEvent->onForcedRemoveSnowBlock.Subscribe(this, &System::PaintCompleted);
    bv_GameState.onGeneratedSnowChunk.Subscribe(this, &System::OnGeneratedChunk);
}

void System::OnSpawnedEntity(Entity& entity) {
    // The order matters: IsBroken reads the GridSnappingComponent, which only the first test
    // proves to be there.
    if (!IsSnowBlock(entity) || IsBroken(entity)) return;
    entity.Get<HarvestableComponent>().viewRoot->gameObject->SetActive(false);
    TryPaint(entity, 1, true, false);
}

void System::OnDiged(HarvestableComponent& block, HarvesterComponent&) {
    if (!IsRemovable(block)) return;
    // Maps health to a fill between 0.85 and 1, so a block at half health gets 0.925 and even one
    // almost dug away stands well above the ground.
    TryPaint(*block.owner, Lerp(LowestStandingFill, 1.0f, block.currentHealth / block.data->maxHealth), false, true);
}

void System::CbCompleteHarvester(HarvestableComponent& block, const std::vector<HarvesterComponent*>&) {
    PaintCompleted(block);
}

void System::PaintCompleted(HarvestableComponent& block) {
    // Goes by the removal list, not by IsSnowBlock, so breaking a listed block of another kind
    // also clears the snow at its place.
    if (IsRemovable(block)) TryPaint(*block.owner, 0, true, false);
}

void System::OnGeneratedChunk(RenderingTask& chunk) {
    // Brings only the new chunk up to date; the shared placement texture is left as it is.
    for (const auto& [place, fill] : standingFills) Paint(chunk, {place.first, place.second}, fill, false, false);
}

void System::TryPaint(const Entity& targetBlock, float fillRate, bool updatePlacementTexture, bool overwriteZeroMode) {
    const Vector2 place = XZ(targetBlock.transform->Position());
    // Only fills above the natural pile-up are remembered. The key is the exact x and z position,
    // so a block must be painted from the same place for its entry to be replaced or erased.
    if (fillRate > RenderingTask::NATURAL_SNOW_PILEUP_MAX)
        standingFills[{place.x, place.y}] = fillRate;
    else
        standingFills.erase({place.x, place.y});
    for (RenderingTask* chunk : bv_GameState.GetCurrentActivePainters())
        Paint(*chunk, place, fillRate, updatePlacementTexture, overwriteZeroMode);
    bv_GameState.snowBlockPlacementTexture = snowBlockPlacementTexture;
}

void System::Paint(RenderingTask& chunk, Vector2 place, float fillRate, bool updatePlacementTexture, bool onlyLowers) {
    const Rect& area = chunk.sdfPainter.area;
    // A chunk also paints blocks just outside its area, since their squares can reach into it: a
    // chunk 20 wide accepts places up to 2 + 1.7 = 3.7 beyond each edge.
    const Vector2 reach = area.Size() * ChunkMargin + SquareHalfSide;
    if (!Rect{area.min - reach, area.max + reach}.Contains(place)) return;
    const Rect square = SquareAbout(place, SquareHalfSide);
    chunk.PaintSquare(*snowBlockGroundPlacementMat, square, fillRate, onlyLowers);
    // Asked for when a block appears or goes, but not when it is merely dug.
    if (updatePlacementTexture)
        chunk.StampSquare(*snowBlockGroundPlacementMat, square, fillRate, *snowBlockPlacementTexture);
}

bool System::IsSnowBlock(const Entity& entity) const {
    return entity.Has<HarvestableComponent, GridSnappingComponent>() &&
           *entity.Get<HarvestableComponent>().data == *nrData_Snow;
}

bool System::IsBroken(const Entity& block) const {
    return borvaleSaveData->blockSaveData[block.Get<GridSnappingComponent>().position].IsBroken();
}

bool System::IsRemovable(const HarvestableComponent& block) const {
    return std::ranges::count(bv_ResourceData.groundSnowRemoveListOnBrokenBlock, block.data) > 0;
}

} // namespace Borvale
