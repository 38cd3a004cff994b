/*
 * Keeps snow chunks in a map by grid index and makes missing ones as the player moves, so that
 * there is a block of three by three about the player. Each frame the queues of the active chunks
 * are emptied, the nine are chosen again, melters queue their circles, the circles are painted,
 * and a snowfall may follow. The places of blocks are remembered too, since a chunk made later
 * must get the same squares as those that were there.
 */
#include "borvale/snow/GroundSnowRenderingSystem.h"

#include "borvale/data/BV_GameState.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/data/components/GroundSnowMelterComponent.h"
#include "borvale/snow/GroundSnowRenderingInstance.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/ingame/paint/Areas.h"

namespace Borvale {
namespace {

constexpr Vector2 CHUNK_RENDERER_POSOFFSET{2, 2};
// A chunk starts 3 units before the one ahead of it ends, so neighbours overlap. With a size of
// 50, chunk 0 reaches from 2 to 52 and chunk 1 starts at 2 + 47 = 49.
constexpr Vector2 CHUNK_RENDERER_SCALEOFFSET{-3, -3};
constexpr float OUTRANGE_DISTANCE = 90000; // squared
constexpr float PileUpHalfSide = 2;
constexpr float ShortestPileUpInterval = 0.15f;
constexpr float LongestPileUpInterval = 0.45f;
// Runs out in the first frame, so that the second one thaws.
constexpr float FirstMeltDelay = 0.001f;

} // namespace

// Each stamp writes its square into the material, so the system works on a copy. CHUNK_SIZE is
// read from the prefab member, which therefore has to stay declared ahead of it.
GroundSnowRenderingSystem::GroundSnowRenderingSystem(BV_GameState& gameState, const BV_ResourceData& resources)
    : gameState(gameState),
      registerMat(resources.snowBlockGroundPlacementMat->Copy()),
      groundSnowRenderingInstancePrefab(resources.groundSnowRenderingInstancePrefab),
      CHUNK_SIZE(XZ(groundSnowRenderingInstancePrefab.Root().transform->LocalScale())) {
    gameState.GetCorrespondTaskFromPos.Provide(this, [this](const Vector3& position) {
        const auto found = renderingTasks.find(IndexOf(position));
        return found == renderingTasks.end() ? nullptr : &found->second;
    });
    // These are all the chunks made so far, not just the nine that are active.
    gameState.GetCurrentActivePainters.Provide(this, [this] {
        std::vector<RenderingTask*> tasks;
        tasks.reserve(renderingTasks.size());
        for (auto& [index, task] : renderingTasks) tasks.push_back(&task);
        return tasks;
    });
}

void GroundSnowRenderingSystem::SetupEvents() {
    gameEvent->onPreloadedGame.Subscribe(this, &GroundSnowRenderingSystem::OnPreloadedGame);
    gameEvent->onSpawnedEntity.Subscribe(this, &GroundSnowRenderingSystem::OnSpawnedGroundSnowMelter);
    gameEvent->onSpawnedEntity.Subscribe(this, &GroundSnowRenderingSystem::OnSpawnedHarvestable);
}

void GroundSnowRenderingSystem::OnDestroy() {
    for (auto& [index, task] : renderingTasks) task.sdfPainter.Dispose();
}

void GroundSnowRenderingSystem::OnPreloadedGame() {
    playerEntity = entityManager->RequireFirst<PlayerGroup>().entity;
    GenerateTaskAroundPlayer();
}

void GroundSnowRenderingSystem::OnSpawnedGroundSnowMelter(Entity& entity) {
    if (auto* melter = entity.GetComponent<GroundSnowMelterComponent>()) melter->meltFrameCounter = FirstMeltDelay;
}

void GroundSnowRenderingSystem::OnSpawnedHarvestable(Entity& entity) {
    if (!entity.Has<HarvestableComponent, GridSnappingComponent>()) return;
    const Vector2 place = XZ(entity.transform->Position());
    // A place counts once, by its exact x and z, so a block that spawns there again adds no second
    // square.
    if (!pileUpPlaces.emplace(place.x, place.y).second) return;
    for (auto& [index, task] : renderingTasks) task.AddPileUpSquare(*registerMat, SquareAbout(place, PileUpHalfSide));
}

void GroundSnowRenderingSystem::OnUpdate(float deltaTime) {
    if (!playerEntity) return;
    // Emptied before the nine are chosen again, or a chunk that drops out would keep its old
    // circles.
    for (RenderingTask* task : activeTasks) {
        task->paintCircles.clear();
        task->paintColors.clear();
        task->modes.clear();
    }
    GenerateTaskAroundPlayer();
    entityManager->Foreach<GroundSnowMelterGroup>([&](GroundSnowMelterGroup& group) { Melt(*group.data1, deltaTime); });
    for (RenderingTask* task : activeTasks) task->PaintCircles();
    SnowPilesUp(deltaTime);
}

// Rounds down, so that with a size of 50 an x of -10 falls in chunk -1 and not in chunk 0.
GroundSnowRenderingSystem::Index GroundSnowRenderingSystem::IndexOf(const Vector3& position) const {
    return {FloorToInt(position.x / CHUNK_SIZE.x), FloorToInt(position.z / CHUNK_SIZE.y)};
}

void GroundSnowRenderingSystem::GenerateTaskAroundPlayer() {
    for (const RenderingTask* task : activeTasks) task->instance->isUpdate = false;
    activeTasks.clear();
    const auto [playerX, playerZ] = IndexOf(playerEntity->transform->Position());
    for (int x = playerX - 1; x <= playerX + 1; ++x) {
        for (int z = playerZ - 1; z <= playerZ + 1; ++z) {
            const auto found = renderingTasks.find({x, z});
            RenderingTask& task = found != renderingTasks.end() ? found->second : GenerateRenderingChunk({x, z});
            task.instance->isUpdate = true;
            // A std::map does not move its entries, so these pointers outlast later insertions.
            activeTasks.push_back(&task);
        }
    }
}

RenderingTask& GroundSnowRenderingSystem::GenerateRenderingChunk(Index index) {
    const auto [x, z] = index;
    GroundSnowRenderingInstance& chunk = Instantiate(groundSnowRenderingInstancePrefab);
    chunk.gameObject->name = fmt::format("GroundSnowRenderingInstance_{}_{}", x, z);
    const Vector2 corner = CHUNK_RENDERER_POSOFFSET + Vector2(x, z) * (CHUNK_SIZE + CHUNK_RENDERER_SCALEOFFSET);
    // The task reads its area from the transform, so the chunk has to be placed before the task is
    // made.
    chunk.transform->SetPosition({corner.x, 0, corner.y});

    RenderingTask& task = renderingTasks.try_emplace(index, chunk, gameState.terrain).first->second;
    for (const auto& [blockX, blockZ] : pileUpPlaces)
        task.AddPileUpSquare(*registerMat, SquareAbout({blockX, blockZ}, PileUpHalfSide));
    // Raised once the task is in the map and has its squares, so that listeners can already look
    // it up.
    gameState.onGeneratedSnowChunk(task);
    return task;
}

void GroundSnowRenderingSystem::Melt(GroundSnowMelterComponent& melter, float deltaTime) {
    if (!melter.enable) return;
    // The thaw waits for the frame after the counter has run out: 0.02 at steps of 0.016 goes to
    // 0.004, then to -0.012, and the third frame paints.
    if (melter.meltFrameCounter > 0) {
        melter.meltFrameCounter -= deltaTime;
        return;
    }
    const float spread = melter.meltFrameRandomizeRange;
    melter.meltFrameCounter = melter.meltFrameIntervalBase + Random::Range(-spread, spread);
    if (melter.mode != GroundSnowMelterComponent::Mode::RangePaint || melter.meltingWorldRadius <= 0) return;

    const Vector3 position = melter.owner->transform->Position();
    for (RenderingTask* task : activeTasks) {
        if (SqrLength(position - task->instance->transform->Position()) > OUTRANGE_DISTANCE) continue;
        // A circle is x, z and radius, and shares its index with its colour and mode. Every active
        // chunk in range gets it, so that overlapping chunks thaw alike.
        task->paintCircles.emplace_back(XZ(position), melter.meltingWorldRadius);
        task->paintColors.push_back(Color::White() * melter.meltingPower);
        task->modes.push_back(SDFPainter::CirclePaintMode::Subtract);
    }
}

// Snowfalls come 0.3 seconds apart on average and add 0.01 each, so bare ground takes about 23
// seconds to reach full cover. The timer restarts from zero, which allows at most one snowfall a
// frame.
void GroundSnowRenderingSystem::SnowPilesUp(float deltaTime) {
    snowPileUpTimer += deltaTime;
    if (snowPileUpTimer < snowPileUpInterval) return;
    snowPileUpTimer = 0;
    snowPileUpInterval = Random::Range(ShortestPileUpInterval, LongestPileUpInterval);
    for (RenderingTask* task : activeTasks) task->PileUp();
}

} // namespace Borvale
