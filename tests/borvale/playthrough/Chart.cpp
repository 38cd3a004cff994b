/*
 * Takes a snapshot of the stage when constructed and then answers questions about yields, digging
 * times and free paths from it. Blocks come from the master data combined with the save record,
 * props from the solid colliders in the physics world. Both are filed by cell in one flat array,
 * so a query only looks at the cells nearest to its points. Later changes in the game do not show;
 * a new Chart is needed for them.
 */
#include "borvale/playthrough/Chart.h"

#include "borvale/data/World.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/Items.h"
#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/digging/HarvestCheckers.h"
#include "borvale/digging/HarvestCurrencyDatabase.h"
#include "borvale/stage/BlockMasterData.h"
#include "borvale/stage/BorvaleStageMasterData.h"
#include "borvale/stage/PropsMasterData.h"
#include "borvale/upgrades/UpgradeDefinitions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale::Playthrough {
namespace {

constexpr Layer SolidLayer{16};
// One swing at a mineSpeed of 1; a faster tool divides it.
constexpr float SwingSeconds = 0.6f;
constexpr float ShoulderRoom = 0.55f; // a little less than the player's radius, who may be leaning on something
constexpr float LineStep = 0.25f;

// Lines count against z and columns along x. On a stage of 10 lines, a point 2 cells up in z and 3
// along x is in cell (8, 3).
Vector2Int NearestCell(const Vector3& point, int lineCount) {
    return {lineCount - std::lround(point.z / CELL_SIZE), std::lround(point.x / CELL_SIZE)};
}

// Null for a wall, and for the mark of a cell with snow alone.
const HarvestableData* KindOf(const Template<>& block) {
    if (const auto* entity = block->GetComponent<EntityComponent>())
        for (const auto& component : entity->components)
            if (const auto* found = dynamic_cast<const HarvestableComponent*>(component.get()))
                return found->data.Get();
    return nullptr;
}

// Of the tool that digs it; null when the player has none.
const ToolUpgradeDefinition::UpgradeData* ToolLevelFor(const HarvestableData& kind) {
    for (const auto* needed : kind.canHarvestCheckers.OfKind<CanHarvestChecker_RequireTool>())
        for (const Upgrade* upgrade : Look::Upgrades())
            if (upgrade->type->id == needed->requireTool->id)
                return dynamic_cast<const ToolUpgradeDefinition::UpgradeData*>(
                    upgrade->GetUpgradeData(Look::LevelOf(*upgrade)));
    return nullptr;
}

// Snow lies on a cell unless its prop has a dynamic generator that sets ignoreSnowMode. A prop of
// another sort does not keep the snow off.
bool IsSnowedOn(const GameMain& game, int line, int cell) {
    const std::string prop = game.borvaleStageMasterData->propDistribution.At(line, cell);
    if (prop.empty()) return true;
    const auto* generator = game.propsMasterData->dict[prop].method.As<ADynamicPropGenerator>();
    return !generator || !generator->ignoreSnowMode;
}

} // namespace

// Snow and the block under it are separate entries and may pay the same currency, hence the sum.
int Chart::Cell::YieldOf(std::string_view currency) const {
    int yield = 0;
    for (const Block& block : blocks)
        if (block.currency == currency) yield += block.yield;
    return yield;
}

// The length of cells is computed from size, so size has to stay declared before it.
Chart::Chart() : size(GameTest::Main().gameStat.mapInfo.mapSize), cells(static_cast<size_t>(size.x * size.y)) {
    ChartBlocks();
    ChartProps();
}

void Chart::ChartBlocks() {
    const GameMain& game = GameTest::Main();
    const HarvestableData* snow = game.bvResourceData->blockType_Snow.Get();
    const auto& yields = game.bvResourceData->harvestCurrencyDatabase->datas;
    BlockSaveData saved = GameTest::Record().blockSaveData; // a copy, since looking a block up makes room for it
    // Remembers the tool for each kind, a null result included, so the upgrades are searched once
    // per kind and not once per block.
    std::map<const HarvestableData*, const ToolUpgradeDefinition::UpgradeData*> tools;

    const auto add = [&](Cell& cell, const HarvestableData* kind, const BlockSaveDataElement& state) {
        if (state.IsBroken()) return;
        // The saved health counts only for a block marked dirty; one that is not has its full
        // health.
        const float health = state.isDirty ? static_cast<float>(state.remainHealth) : kind->maxHealth;
        if (!tools.contains(kind)) tools[kind] = ToolLevelFor(*kind);
        const auto* tool = tools[kind];
        const auto& pay = *std::ranges::find(yields, kind, [](const auto& each) { return each.target.Get(); });
        // Rounded up: with a getAmount of 5 and 10 of 20 health left, 2.5 becomes 3.
        const float yield = std::ceil(static_cast<float>(pay.getAmount) * health / kind->maxHealth);
        cell.blocks.push_back({kind, pay.currencyType->id, static_cast<int>(yield)});
        // Swings are whole: 10 health at an efficiency of 3 takes 4, and with a mineSpeed of 2
        // that is 4 * 0.6 / 2 = 1.2 seconds. One block without a tool makes the sum infinite, and
        // it stays so whatever else is added.
        cell.digSeconds +=
            tool ? std::ceil(health / static_cast<float>(tool->efficency)) * SwingSeconds / tool->mineSpeed : Never;
    };

    for (int line = 0; line < size.x; ++line) {
        for (int column = 0; column < size.y; ++column) {
            const Template<> block = game.borvaleStageMasterData->blockDistribution.At(line, column);
            // A cell with no entry keeps its defaults, so it is open and has no snow either.
            if (!block) continue;
            Cell& cell = cells[line * size.y + column];
            cell.isWall = block->layer == Layers::Wall;
            if (cell.isWall) continue;
            // Snow and block have their own layers in the save record, so one can be broken while
            // the other still stands.
            if (IsSnowedOn(game, line, column))
                add(cell, snow, saved[{line, column, GridSnappingComponent::SnowLayer}]);
            if (const auto* kind = KindOf(block))
                add(cell, kind, saved[{line, column, GridSnappingComponent::BlockLayer}]);
        }
    }
}

void Chart::ChartProps() {
    const Bounds stage{Vector3(-CELL_SIZE), Vector3(size.y, 2, size.x) * CELL_SIZE};
    for (const Collider* collider : Physics::SolidsIn(stage, LayerMask::Of(SolidLayer))) {
        const Bounds bounds = collider->GetBounds();
        const Vector2Int first = glm::max(Nearest({bounds.min.x, 0, bounds.max.z}) - 1, 0);
        const Vector2Int last = glm::min(Nearest({bounds.max.x, 0, bounds.min.z}) + 1, size - 1);
        for (int line = first.x; line <= last.x; ++line)
            for (int column = first.y; column <= last.y; ++column)
                cells[line * size.y + column].solids.emplace_back(collider->Shape());
    }
}

Vector2Int Chart::CellAt(const Vector3& point) {
    return NearestCell(point, GameTest::Main().gameStat.mapInfo.mapSize.x);
}

Vector2Int Chart::Nearest(const Vector3& point) const {
    return NearestCell(point, size.x);
}

// Cells off the stage share one wall, so callers may ask for neighbours without checking the edge
// first.
const Chart::Cell& Chart::operator[](Vector2Int cell) const {
    static const Cell beyond{.isWall = true, .blocks = {}, .solids = {}};
    const bool isOnStage = cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
    return isOnStage ? cells[cell.x * size.y + cell.y] : beyond;
}

// The inverse of NearestCell, without rounding: of 10 lines, cell (3.5, 2) lies 2 cells along x
// and 6.5 along z.
Vector3 Chart::PointOf(Vector2 cell) const {
    return Vector3(cell.y, 0, static_cast<float>(size.x) - cell.x) * CELL_SIZE;
}

// Props are filed only one cell beyond their bounds, so room has to stay below CELL_SIZE or some
// would be missed.
bool Chart::IsClearOfProps(const Vector3& point, float room) const {
    return std::ranges::all_of((*this)[Nearest(point)].solids,
                               [&](const Spot& solid) { return solid.DistanceTo(point) >= room; });
}

// Blocks and walls are tested at the corners of a square around the point, props by their real
// distance.
bool Chart::IsClear(const Vector3& point, float room) const {
    for (const float x : {-room, room})
        for (const float z : {-room, room})
            if (!(*this)[Nearest(point + Vector3(x, 0, z))].IsOpen()) return false;
    return IsClearOfProps(point, room);
}

bool Chart::IsClearLine(const Vector3& from, const Vector3& to) const {
    const int steps = static_cast<int>(std::ceil(glm::distance(from, to) / LineStep));
    // The first sample is skipped where there are more, since the player may start out touching
    // something. The end is still tested: a line of 1.1 has 5 steps and tests 2 to 5, one of 0.2
    // tests its only step. With no length there are no steps, and the line is clear.
    for (int step = std::min(2, steps); step <= steps && steps > 0; ++step)
        if (!IsClear(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)), ShoulderRoom)) return false;
    return true;
}

} // namespace Borvale::Playthrough
