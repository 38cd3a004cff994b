/*
 * Plans one task for each cell of the block grid and works the tasks off around the player or the
 * camera's focus, within a time budget per frame. Pre-generation, the Stream routine and the
 * in-sight pass all fill cells through SpawnBlocks, and the task's `completed` flag keeps them
 * from filling one twice. The passes for far walls and blocks take objects away and clear that
 * flag, so the cell is spawned anew on return. OnPreloadedGame must run before the updates do any
 * work, because it sets the transforms and the routine they use.
 */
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
#include "venmora/common/VectorExtensions.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ingame/common/ElementPool.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {

namespace {

// This must also be a key of the props dictionary: PlanTasks drops ids that are not, and
// OnPreloadedGame would then fail for want of a start.
constexpr std::string_view StartMark = "P";

// Seconds of spawning in one frame.
constexpr float processing_time_limit_on_start = 0.01f;
constexpr float processing_time_limit = 0.0025f;
// For what the camera shows or is about to show. A glide reveals a screenful within half a second, so this is the
// larger share; it keeps a frame within 30 fps all the same.
constexpr float processing_time_limit_in_sight = 0.01f;

// `block` must not be null, whereas a null `other` matches nothing.
bool IsNamedLike(const Template<>& block, const Template<>& other) {
    return other && block->name == other->name;
}

// An ordinary block yields block and snow, a wall only itself, and the island-empty template only
// snow. A cell without a block may still carry a prop.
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
                // The third cell of an id gets number 2. Generators build entity ids from this
                // number, so a new cell placed earlier in the map shifts the ids of the later
                // ones.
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
    // The constant is compared with a squared length: a value of 100 would mean a radius of 10.
    return SqrLength(position - centre) > DynamicStageGenerateSystem::GENERATE_DISTANCE_FROM_PLAYER;
}

// About all that may stand on the cell there, with a margin for its shadow.
Bounds ReachOf(const Vector3& cell) {
    constexpr float TallestBlock = 7;
    return {cell - Vector3(CELL_SIZE, 0, CELL_SIZE), cell + Vector3(CELL_SIZE, TallestBlock, CELL_SIZE)};
}

// How many blocks stand on the cell there already.
size_t BlocksAt(const Vector3& position) {
    constexpr float Height = 99;
    std::array<RaycastHit, 8> buffer;
    // The buffer caps the count at 8, which is enough for a caller that asks only for none, some
    // or more than two. Walls are not counted, as the ray meets the block layer alone.
    return Physics::RaycastAll({position, Axis::Up}, buffer, Height, LayerMask::Of(Layers::Block)).size();
}

Vector2Int IndexOf(const BVBlockGroup& block) {
    // Dropping the layer gives the snow and the block of one cell the same index.
    return block.data1->position;
}

} // namespace

// Members are initialised in the order of their declaration, so generateTasks must stay declared
// before propsMasterData, whose initialiser moves from the parameter that PlanTasks reads. The
// map's width is the length of its first line, and at(0) throws for a stage without lines.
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
    gameEvent->onFocusCamera.Subscribe(this, [this](CameraFollowerComponent*, GameObject& sight, auto&&...) {
        focusSight = sight.transform;
        gameEvent->onTweenActivate(FollowFocus());
    });
    gameEvent->onRestartPreGenerate.Provide(this, &DynamicStageGenerateSystem::RestartPreGenerateIE);
    gameEvent->fncGetPlayerInitPosOnMap.Provide(this, [this] { return playerInitPos; });
}

void DynamicStageGenerateSystem::OnUpdate(float) {
    if (!activate) return;
    // Clearing and streaming take turns, one frame each, so Stream is stepped in every second
    // frame.
    controllSwitch = !controllSwitch;
    if (controllSwitch) {
        TakeAwayFarWalls();
        TakeAwayFarBlocks();
    } else {
        enumerator.Step();
    }
}

// What the camera shows does not wait for the streaming's turn. During a focus the view of the sight comes even before
// that, since the camera rests there while it only passes by the rest; last come the views on its way there and back to
// the player, in the order in which it comes to them.
void DynamicStageGenerateSystem::OnLateUpdate(float) {
    if (!activate) return;
    // One budget covers all the views of this frame. Once it is spent SpawnInSight returns false
    // and the rest waits for the next frame, so the order of the calls below is their priority.
    sightStopwatch.Reset();
    sightStopwatch.Start();
    const Camera& camera = Camera::Main();
    const Matrix4 worldToClip = camera.WorldToClip();
    const Vector3 lookedAt = LookedAt(*camera.transform, gameStat->CameraDistance());
    // With the camera moved on to look at that point.
    const auto spawnInViewOf = [&](const Vector3& point) {
        // Shifting the world by lookedAt - point brings `point` to where the camera looks now,
        // which equals moving the camera by the opposite amount.
        return SpawnInSight(Frustum(worldToClip * glm::translate(Matrix4(1), lookedAt - point)), point);
    };

    if (focusSight && !spawnInViewOf(focusSight->Position())) return;
    if (!SpawnInSight(Frustum(worldToClip), dynamicGenerateTargetTransform->Position()) || !focusSight) return;
    constexpr float Stride = CELL_SIZE * GENERATE_RANGE / 2; // well within the width of a view
    for (const Vector3& end : {focusSight->Position(), playerTransform->Position()}) {
        const Vector3 way = end - lookedAt;
        // With a Stride of 12 a way of 30 takes 3 strides, at one third, two thirds and the end. A
        // way of length 0 takes none, so nothing is divided by zero.
        const int strides = static_cast<int>(std::ceil(glm::length(X0Z(way)) / Stride));
        for (int stride = 1; stride <= strides; ++stride)
            if (!spawnInViewOf(lookedAt + way * (static_cast<float>(stride) / static_cast<float>(strides)))) return;
    }
}

Vector3 DynamicStageGenerateSystem::ConvertFromTaskIndexToBlockPos(int line, int cell) const {
    return CellToWorld(line, cell, mapSize.x);
}

Vector2Int DynamicStageGenerateSystem::ConvertBlockPosToIndex(const Vector3& position) const {
    // Lines count down as z grows. In a map of 20 lines, a point 3 cells along z and 5 along x
    // gives {17, 5}. The result may lie outside the grid, so callers clamp it or look it up with
    // Find.
    return {mapSize.x - CellsIn(position.z), CellsIn(position.x)};
}

void DynamicStageGenerateSystem::OnPreloadedGame() {
    gameStat->mapInfo = {mapSize};
    enumerator = Stream();

    const auto start = generateTasks.Search([](const GenerateTask& task) { return task.propIdentifier == StartMark; });
    if (!start) Fail("The stage has no start mark \"{}\"", StartMark);
    // The start cell is filled before the player's position is read and kept as the initial one.
    SpawnBlocks(generateTasks.IndexOf(start));

    const PlayerGroup& player = entityManager->RequireFirst<PlayerGroup>();
    playerTransform = player.entity->transform;
    dynamicGenerateTargetTransform = player.entity->transform;
    playerInitPos = player.entity->transform->Position();
    // Gravity does not move a kinematic body, so the player stays put while the ground is still
    // being spawned. OnGameStart releases it.
    player.data4->rigidbody->isKinematic = true;
}

void DynamicStageGenerateSystem::OnGameStart() const {
    entityManager->RequireFirst<PlayerGroup>().data4->rigidbody->isKinematic = false;
}

Routine DynamicStageGenerateSystem::FollowFocus() {
    // The focus event may come before getFocusing turns true, and without this wait the loop below
    // would then end at once.
    co_await WaitUntil([this] { return gameEvent->getFocusing(); });

    if (!targetOnFocus) targetOnFocus = GameObject::Create("DynamicGenerateTargetOnFocus").transform;
    dynamicGenerateTargetTransform = targetOnFocus;
    while (gameEvent->getFocusing()) {
        // The distance is read anew, since a zoom may still be under way.
        targetOnFocus->SetPosition(LookedAt(*Camera::Main().transform, gameStat->CameraDistance()));
        co_await NextFrame();
    }
    // Streaming returns to the player, and clearing focusSight ends both the extra views in
    // OnLateUpdate and the protection of the camera's way in IsOutOfReach.
    dynamicGenerateTargetTransform = entityManager->RequireFirst<PlayerGroup>().entity->transform;
    focusSight = {};
}

// Fills the window about the target first and then every remaining prop cell of the stage,
// wherever it lies. Progress is reported only at pauses and is an estimate: cells that were
// complete beforehand are not counted as done, and a prop cell inside the window is in the total
// twice, so the last value may stay below 1.
Routine DynamicStageGenerateSystem::PreGenerateOnStart(Transform& target, OnProgressed onProgressed) {
    const auto [first, end] = WindowAbout(target.Position(), generateTasks.Count());
    const auto propTasks = generateTasks.Select(&GenerateTask::HasProp);
    const int total = (end.x - first.x) * (end.y - first.y) + static_cast<int>(propTasks.size());
    int done = 0;
    // Counts one more as done. True when it is time for a pause.
    const auto advance = [&] {
        ++done;
        if (!HasUsedUp(stopwatch, processing_time_limit_on_start)) return false;
        if (onProgressed) onProgressed(static_cast<float>(done) / static_cast<float>(total));
        return true;
    };

    for (int line = first.x; line < end.x; ++line) {
        for (int cell = first.y; cell < end.y; ++cell) {
            stopwatch.Start();
            if (!IsPending({line, cell})) continue;
            // The window is a square, so its corners may lie beyond the distance. Such cells count
            // as done here but stay pending.
            if (!IsFar(ConvertFromTaskIndexToBlockPos(line, cell), dynamicGenerateTargetTransform->Position()))
                SpawnBlocks({line, cell});
            if (advance()) co_await NextFrame();
        }
    }
    for (const auto& task : propTasks) {
        // A prop cell filled by the first pass has left the map, though this list still holds its
        // task. The flag skips it, so IndexOf is asked only about tasks that are still in the map.
        if (task->completed) continue;
        stopwatch.Start();
        SpawnBlocks(generateTasks.IndexOf(task));
        if (advance()) co_await NextFrame();
    }
}

Routine DynamicStageGenerateSystem::RestartPreGenerateIE(Transform& target, OnProgressed onProgressed) {
    // Keeps Stream and the clearing passes still meanwhile, since they work on the same tasks and
    // Stream shares the stopwatch.
    activate = false;
    co_await PreGenerateOnStart(target, std::move(onProgressed));
    activate = true;
}

DynamicStageGenerateSystem::Window DynamicStageGenerateSystem::WindowAbout(const Vector3& centre,
                                                                           Vector2Int limits) const {
    const Vector2Int index = ConvertBlockPosToIndex(centre);
    // The window is half open. With a range of 10, index {3, 50} and limits {40, 60} it runs from
    // {0, 40} up to but not including {13, 60}. A centre far outside the grid gives an empty one.
    return {glm::clamp(index - GENERATE_RANGE, {}, limits), glm::clamp(index + GENERATE_RANGE, {}, limits)};
}

bool DynamicStageGenerateSystem::IsPending(Vector2Int index) const {
    const GenerateTask* task = generateTasks.Find(index);
    // No task means a cell outside the grid or a prop cell that is finished for good.
    return task && !task->completed;
}

Routine DynamicStageGenerateSystem::Stream() {
    while (true) {
        // The window is fixed for a whole pass, even if the target moves during its pauses.
        const auto [first, end] = WindowAbout(dynamicGenerateTargetTransform->Position(), mapSize);
        bool hasPaused = false;
        for (int line = first.x; line < end.x; ++line) {
            for (int cell = first.y; cell < end.y; ++cell) {
                stopwatch.Start();
                if (!IsPending({line, cell})) continue;
                SpawnBlocks({line, cell});
                if (!HasUsedUp(stopwatch, processing_time_limit)) continue;
                hasPaused = true;
                co_await NextFrame();
            }
        }
        // After a pause the target may have moved on, so the next pass does not wait.
        if (!hasPaused) co_await NextFrame();
    }
}

// Fills the pending cells that the view touches, nearest to the centre first, so that a spent
// budget leaves out the farthest. True means that the list was worked through in time.
bool DynamicStageGenerateSystem::SpawnInSight(const Frustum& view, const Vector3& centre) {
    const auto [first, end] = WindowAbout(centre, mapSize);
    std::vector<std::pair<float, Vector2Int>> cells; // by the square of the distance from the centre
    for (int line = first.x; line < end.x; ++line) {
        for (int cell = first.y; cell < end.y; ++cell) {
            const Vector3 position = ConvertFromTaskIndexToBlockPos(line, cell);
            if (IsPending({line, cell}) && view.Intersects(ReachOf(position)))
                cells.emplace_back(SqrLength(X0Z(position - centre)), Vector2Int(line, cell));
        }
    }
    std::ranges::sort(cells, {}, &std::pair<float, Vector2Int>::first);
    for (const auto& [distance, index] : cells) {
        SpawnBlocks(index);
        if (HasUsedUp(sightStopwatch, processing_time_limit_in_sight)) return false;
    }
    return true;
}

// Time adds up over the cells until the limit is passed: at 0.001 s a cell, a limit of 0.0025 s is
// reported after the third. The check follows the work, so a frame may overrun by one cell. After
// the reset the loops start the watch again.
bool DynamicStageGenerateSystem::HasUsedUp(Stopwatch& stopwatch, float seconds) {
    if (stopwatch.Seconds() <= seconds) return false;
    stopwatch.Reset();
    return true;
}

void DynamicStageGenerateSystem::SpawnBlocks(Vector2Int index) {
    const Vector3 position = ConvertFromTaskIndexToBlockPos(index.x, index.y);
    // The slot is copied because the map's own is emptied below, while the task must live on to be
    // marked as completed.
    const GenerateTaskMap::Slot task = generateTasks[index];
    constexpr size_t BlocksInACell = 2;
    // Blocks still standing here postpone the cell instead of being doubled. It stays pending
    // until a later try finds the place free.
    if (const size_t blocks = BlocksAt(position)) {
        // Told once: the cell is tried again in every pass, and in every frame while it is in view.
        if (blocks > BlocksInACell && !std::exchange(task->hasToldBlocked, true))
            Log::Warning("[DynamicStageGenerateSystem] Block is already exist at {}", ToString(position));
        return;
    }

    const ADynamicPropGenerator* generator =
        propsMasterData->dict[task->propIdentifier].method.As<ADynamicPropGenerator>();
    const bool hasSnow = !generator || !generator->ignoreSnowMode;
    GameObject* snow = hasSnow ? Spawn(task->snowPrefab, index, GridSnappingComponent::SnowLayer) : nullptr;
    GameObject* block = Spawn(task->blockPrefab, index, GridSnappingComponent::BlockLayer);
    // Comes after both spawns because the generator is handed their objects, either of which may
    // be null.
    if (generator) generator->GenerateProp(*this, task->propPrefab, {position, block, snow, task->propNumber});
    // A prop is generated once. With no task left, its cell is never pending again, and the
    // clearing passes leave its walls and blocks standing.
    if (task->HasProp()) generateTasks[index] = nullptr;
    task->completed = true;
}

GameObject* DynamicStageGenerateSystem::Spawn(const Template<>& source, Vector2Int index, int layer) {
    if (!source) return nullptr;
    // A template with an EntityComponent comes from the entity pool, and any other is treated as a
    // wall with a pool of its own.
    const Template<EntityComponent> blockSource = source.As<EntityComponent>();
    Entity* block = blockSource ? &gameFunction->onSpawnEntityFromPool(blockSource) : nullptr;
    GameObject& object = block ? *block->gameObject : TakeWall(source);
    object.transform->SetPosition(ConvertFromTaskIndexToBlockPos(index.x, index.y));
    object.transform->SetRotation({});

    if (block) {
        // Set before the event so that subscribers can read the cell. TakeAwayFarBlocks later
        // finds the block's task by it.
        block->Get<GridSnappingComponent>().position = {index, layer};
        gameEvent->onSpawnedEntity(*block);
    } else {
        // Walls are no entities, so this list is the only way for TakeAwayFarWalls to find them
        // again.
        generatedWallInfos.push_back({object.transform, index});
    }
    return &object;
}

GameObject& DynamicStageGenerateSystem::TakeWall(const Template<>& source) {
    // The pool is chosen by the template's name, but walls are given back under their own, so an
    // instance must bear the name of its template.
    GameObject& wall = TakeFromPool(wallInstancePools[source->name], source, nullptr);
    wall.SetActive(true);
    return wall;
}

bool DynamicStageGenerateSystem::IsOutOfReach(Vector2Int index) const {
    const Vector3 position = ConvertFromTaskIndexToBlockPos(index.x, index.y);
    const Vector3 player = X0Z(playerTransform->Position());
    if (!IsFar(position, X0Z(dynamicGenerateTargetTransform->Position())) || !IsFar(position, player)) return false;
    if (!focusSight) return true;
    // Nor on the way between, which the camera comes back along.
    const Vector3 way = X0Z(focusSight->Position()) - player;
    // This is the nearest point of the segment from player to sight, as a share of its length.
    // With the sight 40 ahead and the cell 10 ahead and off to the side it is 0.25. The floor of 1
    // avoids dividing by zero when both are in one place, and the clamp keeps the point between
    // the two ends.
    const float along = glm::clamp(glm::dot(position - player, way) / std::max(glm::dot(way, way), 1.0f), 0.0f, 1.0f);
    return IsFar(position, player + way * along);
}

void DynamicStageGenerateSystem::TakeAwayFarWalls() {
    // The predicate does the taking away itself, and true drops the entry. A wall that was
    // destroyed elsewhere, as a bridge does, is merely forgotten.
    std::erase_if(generatedWallInfos, [&](const GeneratedWallInfo& info) {
        if (!info.wallsTransform) return true;
        if (!IsOutOfReach(info.index)) return false;
        GenerateTask* task = generateTasks.Find(info.index);
        if (!task || !task->completed) return false;

        // Makes the cell pending again, so that streaming can bring the wall back.
        task->completed = false;
        GameObject& wall = *info.wallsTransform->gameObject;
        wall.SetActive(false);
        wallInstancePools[wall.name].emplace_back(wall);
        return true;
    });
}

// A cell goes whole or not at all: a block left behind would keep the rest of its cell from ever coming back.
void DynamicStageGenerateSystem::TakeAwayFarBlocks() {
    // Removal waits until the walk over the entities is over, since it would change what is being
    // walked, and until all cells being dug are known.
    std::vector<const BVBlockGroup*> farBlocks;
    std::vector<Vector2Int> cellsBeingDug;
    entityManager->Foreach<BVBlockGroup>([&](const BVBlockGroup& block) {
        const Vector2Int index = IndexOf(block);
        if (!IsOutOfReach(index)) return;
        const GenerateTask* task = generateTasks.Find(index);
        if (!task || !task->completed || task->propPrefab) return;
        farBlocks.push_back(&block);
        if (block.data2->currentHarvesters.Count() > 0) cellsBeingDug.push_back(index);
    });

    for (const BVBlockGroup* block : farBlocks) {
        // If only the snow of a cell has harvesters, the block under it stays too, because both
        // share the index.
        if (std::ranges::count(cellsBeingDug, IndexOf(*block)) > 0) continue;
        // The index is read before the entity is removed. A cell with block and snow passes here
        // twice, which does no harm.
        generateTasks[IndexOf(*block)]->completed = false;
        gameEvent->onRemovedEntity(*block->entity);
    }
}

} // namespace Borvale
