#include "borvale/stage/DynamicStageGenerateSystem.h"

#include "borvale/data/World.h"
#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/stage/BlockMasterData.h"
#include "borvale/stage/BorvaleStageMasterData.h"
#include "borvale/stage/PropsMasterData.h"
#include "engine/base/Log.h"
#include "engine/base/Waits.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ingame/common/ElementPool.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {

namespace {

constexpr std::string_view StartMark = "P";

// Seconds of spawning in one frame.
constexpr float processing_time_limit_on_start = 0.01f;
constexpr float processing_time_limit = 0.0025f;

bool IsNamedLike(const Template<>& block, const Template<>& other) {
    return other && block->name == other->name;
}

GenerateTaskMap PlanTasks(const BorvaleStageMasterData& stage, const BlockMasterData& blocks,
                          const PropsMasterData& props) {
    GenerateTaskMap tasks;
    std::map<std::string, int> propCounts;
    const auto& lines = stage.blockDistribution.line;
    for (int line = 0; line < std::ssize(lines); ++line) {
        for (int cell = 0; cell < std::ssize(lines[line].row); ++cell) {
            GenerateTask& task = *tasks[{line, cell}];
            const std::string id = stage.propDistribution.At(line, cell);
            if (!id.empty() && props.dict.ContainsKey(id)) {
                task.propIdentifier = id;
                task.propNumber = propCounts[id]++;
                task.propPrefab = props.dict[id].prefab;
            }

            const Template<>& block = lines[line].row[cell];
            if (!block) continue;
            if (!IsNamedLike(block, blocks.wallEdgePrefab) && !IsNamedLike(block, blocks.wallBlockPrefab))
                task.snowPrefab = blocks.snowBlockPrefab;
            if (!IsNamedLike(block, blocks.islandEmptyPrefab)) task.blockPrefab = block;
        }
    }
    return tasks;
}

int CellsIn(float distance) {
    return FloorToInt(distance / CELL_SIZE);
}

bool IsFar(const Vector3& position, const Vector3& centre) {
    return SqrLength(position - centre) > DynamicStageGenerateSystem::GENERATE_DISTANCE_FROM_PLAYER;
}

// About all that may stand on the cell there, with a margin for its shadow.
Bounds ReachOf(const Vector3& cell) {
    constexpr float TallestBlock = 7;
    return {cell - Vector3(CELL_SIZE, 0, CELL_SIZE), cell + Vector3(CELL_SIZE, TallestBlock, CELL_SIZE)};
}

bool HasBlockAt(const Vector3& position) {
    constexpr float Height = 99;
    constexpr size_t BlocksInACell = 2;
    std::array<RaycastHit, 8> buffer;
    const size_t count = Physics::RaycastAll({position, Axis::Up}, buffer, Height, LayerMask::Of(Layers::Block)).size();
    if (count > BlocksInACell)
        Log::Warning("[DynamicStageGenerateSystem] Block is already exist at {}", ToString(position));
    return count > 0;
}

Vector2Int IndexOf(const BVBlockGroup& block) {
    return block.data1->position;
}

} // namespace

DynamicStageGenerateSystem::DynamicStageGenerateSystem(BV_GameState& bvGameState, Asset<BV_ResourceData> bvResourceData,
                                                       std::shared_ptr<BorvaleSaveData> borvaleSaveData,
                                                       const BorvaleStageMasterData& stage,
                                                       const BlockMasterData& blocks,
                                                       Asset<PropsMasterData> propsMasterData)
    : bvGameState(bvGameState),
      bvResourceData(std::move(bvResourceData)),
      borvaleSaveData(std::move(borvaleSaveData)),
      stageCurrencyTakeDatabase(stage.currencyTakeDatabase),
      generateTasks(PlanTasks(stage, blocks, *propsMasterData)),
      propsMasterData(std::move(propsMasterData)),
      mapSize(stage.blockDistribution.line.size(), stage.blockDistribution.line.at(0).row.size()) {}

void DynamicStageGenerateSystem::SetupEvents() {
    gameEvent->onPreloadedGame.Subscribe(this, &DynamicStageGenerateSystem::OnPreloadedGame);
    gameEvent->onGameStart.Subscribe(this, &DynamicStageGenerateSystem::OnGameStart);
    gameEvent->onFocusCamera.Subscribe(this, [this](auto&&...) { gameEvent->onTweenActivate(FollowFocus()); });
    gameEvent->onRestartPreGenerate.Provide(this, &DynamicStageGenerateSystem::RestartPreGenerateIE);
    gameEvent->fncGetPlayerInitPosOnMap.Provide(this, [this] { return playerInitPos; });
}

void DynamicStageGenerateSystem::OnUpdate(float) {
    if (!activate) return;
    controllSwitch = !controllSwitch;
    if (controllSwitch) {
        TakeAwayFarWalls();
        TakeAwayFarBlocks();
    } else {
        enumerator.Step();
    }
}

// A camera that glides across the stage outruns any budget, so what it is about to draw does not wait for its turn.
void DynamicStageGenerateSystem::OnLateUpdate(float) {
    if (!activate) return;
    const Frustum view(Camera::Main().WorldToClip());
    const auto [first, end] = WindowAbout(*dynamicGenerateTargetTransform, mapSize);
    for (int line = first.x; line < end.x; ++line)
        for (int cell = first.y; cell < end.y; ++cell)
            if (IsPending({line, cell}) && view.Intersects(ReachOf(ConvertFromTaskIndexToBlockPos(line, cell))))
                SpawnBlocks({line, cell});
}

Vector3 DynamicStageGenerateSystem::ConvertFromTaskIndexToBlockPos(int line, int cell) const {
    return CellToWorld(line, cell, mapSize.x);
}

Vector2Int DynamicStageGenerateSystem::ConvertBlockPosToIndex(const Vector3& position) const {
    return {mapSize.x - CellsIn(position.z), CellsIn(position.x)};
}

void DynamicStageGenerateSystem::OnPreloadedGame() {
    gameStat->mapInfo = {mapSize};
    enumerator = Stream();

    const auto start = generateTasks.Search([](const GenerateTask& task) { return task.propIdentifier == StartMark; });
    if (!start) Fail("The stage has no start mark \"{}\"", StartMark);
    SpawnBlocks(generateTasks.IndexOf(start));

    const PlayerGroup& player = entityManager->RequireFirst<PlayerGroup>();
    dynamicGenerateTargetTransform = player.entity->transform;
    playerInitPos = player.entity->transform->Position();
    player.data4->rigidbody->isKinematic = true;
}

void DynamicStageGenerateSystem::OnGameStart() const {
    entityManager->RequireFirst<PlayerGroup>().data4->rigidbody->isKinematic = false;
}

Routine DynamicStageGenerateSystem::FollowFocus() {
    co_await WaitUntil([this] { return gameEvent->getFocusing(); });

    if (!targetOnFocus) targetOnFocus = GameObject::Create("DynamicGenerateTargetOnFocus").transform;
    dynamicGenerateTargetTransform = targetOnFocus;
    while (gameEvent->getFocusing()) {
        // The distance is read anew, since a zoom may still be under way.
        const Transform& camera = *Camera::Main().transform;
        targetOnFocus->SetPosition(camera.Position() + camera.Forward() * gameStat->CameraDistance());
        co_await NextFrame();
    }
    dynamicGenerateTargetTransform = entityManager->RequireFirst<PlayerGroup>().entity->transform;
}

Routine DynamicStageGenerateSystem::PreGenerateOnStart(Transform& target, OnProgressed onProgressed) {
    const auto [first, end] = WindowAbout(target, generateTasks.Count());
    const auto propTasks = generateTasks.Select(&GenerateTask::HasProp);
    const int total = (end.x - first.x) * (end.y - first.y) + static_cast<int>(propTasks.size());
    int done = 0;
    // Counts one more as done. True when it is time for a pause.
    const auto advance = [&] {
        ++done;
        if (!HasUsedUp(processing_time_limit_on_start)) return false;
        if (onProgressed) onProgressed(static_cast<float>(done) / static_cast<float>(total));
        return true;
    };

    for (int line = first.x; line < end.x; ++line) {
        for (int cell = first.y; cell < end.y; ++cell) {
            stopwatch.Start();
            if (!IsPending({line, cell})) continue;
            if (!IsFar(ConvertFromTaskIndexToBlockPos(line, cell), dynamicGenerateTargetTransform->Position()))
                SpawnBlocks({line, cell});
            if (advance()) co_await NextFrame();
        }
    }
    for (const auto& task : propTasks) {
        if (task->completed) continue;
        stopwatch.Start();
        SpawnBlocks(generateTasks.IndexOf(task));
        if (advance()) co_await NextFrame();
    }
}

Routine DynamicStageGenerateSystem::RestartPreGenerateIE(Transform& target, OnProgressed onProgressed) {
    activate = false;
    co_await PreGenerateOnStart(target, std::move(onProgressed));
    activate = true;
}

DynamicStageGenerateSystem::Window DynamicStageGenerateSystem::WindowAbout(const Transform& target,
                                                                           Vector2Int limits) const {
    const Vector2Int centre = ConvertBlockPosToIndex(target.Position());
    return {glm::clamp(centre - GENERATE_RANGE, {}, limits), glm::clamp(centre + GENERATE_RANGE, {}, limits)};
}

bool DynamicStageGenerateSystem::IsPending(Vector2Int index) const {
    const GenerateTask* task = generateTasks.Find(index);
    return task && !task->completed;
}

Routine DynamicStageGenerateSystem::Stream() {
    while (true) {
        const auto [first, end] = WindowAbout(*dynamicGenerateTargetTransform, mapSize);
        bool hasPaused = false;
        for (int line = first.x; line < end.x; ++line) {
            for (int cell = first.y; cell < end.y; ++cell) {
                stopwatch.Start();
                if (!IsPending({line, cell})) continue;
                SpawnBlocks({line, cell});
                if (!HasUsedUp(processing_time_limit)) continue;
                hasPaused = true;
                co_await NextFrame();
            }
        }
        // After a pause the target may have moved on, so the next pass does not wait.
        if (!hasPaused) co_await NextFrame();
    }
}

bool DynamicStageGenerateSystem::HasUsedUp(float seconds) {
    if (stopwatch.Seconds() <= seconds) return false;
    stopwatch.Reset();
    return true;
}

void DynamicStageGenerateSystem::SpawnBlocks(Vector2Int index) {
    const Vector3 position = ConvertFromTaskIndexToBlockPos(index.x, index.y);
    if (HasBlockAt(position)) return;

    const GenerateTaskMap::Slot task = generateTasks[index];
    const ADynamicPropGenerator* generator = propsMasterData->dict[task->propIdentifier].method.item.get();
    const bool hasSnow = !generator || !generator->ignoreSnowMode;
    GameObject* snow = hasSnow ? Spawn(task->snowPrefab, index, GridSnappingComponent::SnowLayer) : nullptr;
    GameObject* block = Spawn(task->blockPrefab, index, GridSnappingComponent::BlockLayer);
    if (generator) generator->GenerateProp(*this, task->propPrefab, {position, block, snow, task->propNumber});
    if (task->HasProp()) generateTasks[index] = nullptr;
    task->completed = true;
}

GameObject* DynamicStageGenerateSystem::Spawn(const Template<>& source, Vector2Int index, int layer) {
    if (!source) return nullptr;
    const Template<EntityComponent> blockSource = source.As<EntityComponent>();
    Entity* block = blockSource ? &gameFunction->onSpawnEntityFromPool(blockSource) : nullptr;
    GameObject& object = block ? *block->gameObject : TakeWall(source);
    object.transform->SetPosition(ConvertFromTaskIndexToBlockPos(index.x, index.y));
    object.transform->SetRotation({});

    if (block) {
        block->Get<GridSnappingComponent>().position = {index, layer};
        gameEvent->onSpawnedEntity(*block);
    } else {
        generatedWallInfos.push_back({object.transform, index});
    }
    return &object;
}

GameObject& DynamicStageGenerateSystem::TakeWall(const Template<>& source) {
    GameObject& wall = TakeFromPool(wallInstancePools[source->name], source, nullptr);
    wall.SetActive(true);
    return wall;
}

void DynamicStageGenerateSystem::TakeAwayFarWalls() {
    const Vector3 centre = dynamicGenerateTargetTransform->Position();
    std::erase_if(generatedWallInfos, [&](const GeneratedWallInfo& info) {
        if (!info.wallsTransform) return true;
        if (!IsFar(ConvertFromTaskIndexToBlockPos(info.index.x, info.index.y), centre)) return false;
        GenerateTask* task = generateTasks.Find(info.index);
        if (!task || !task->completed) return false;

        task->completed = false;
        GameObject& wall = *info.wallsTransform->gameObject;
        wall.SetActive(false);
        wallInstancePools[wall.name].emplace_back(wall);
        return true;
    });
}

// A cell goes whole or not at all: a block left behind would keep the rest of its cell from ever coming back.
void DynamicStageGenerateSystem::TakeAwayFarBlocks() {
    const Vector3 centre = dynamicGenerateTargetTransform->Position();
    std::vector<const BVBlockGroup*> farBlocks;
    std::vector<Vector2Int> cellsBeingDug;
    entityManager->Foreach<BVBlockGroup>([&](const BVBlockGroup& block) {
        const Vector2Int index = IndexOf(block);
        if (!IsFar(ConvertFromTaskIndexToBlockPos(index.x, index.y), centre)) return;
        const GenerateTask* task = generateTasks.Find(index);
        if (!task || !task->completed || task->propPrefab) return;
        farBlocks.push_back(&block);
        if (block.data2->currentHarvesters.Count() > 0) cellsBeingDug.push_back(index);
    });

    for (const BVBlockGroup* block : farBlocks) {
        if (std::ranges::count(cellsBeingDug, IndexOf(*block)) > 0) continue;
        generateTasks[IndexOf(*block)]->completed = false;
        gameEvent->onRemovedEntity(*block->entity);
    }
}

} // namespace Borvale
