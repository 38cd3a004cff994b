/*
 * Makes the outings that Digger plays. The late ones use the shipped stage and a save that is
 * filled in only when prepare is called, so making them loads nothing. The big and the full stage
 * carry their own rows of blocks, and making the big one starts a game to read the shipped map.
 */
#include "bench/Outings.h"

#include "borvale/data/World.h"
#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/stage/BlockMasterData.h"
#include "borvale/stage/BorvaleStageMasterData.h"
#include "engine/scene/Assets.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/resources/MissionImplementations.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Borvale {
namespace {

constexpr int MinionCount = 12;
// Must equal the number of staffed generators in BuildEverything, two for each of two converters:
// 12 - 4 = 8 minions are left to dig, and Digger fails on another number.
constexpr int GeneratorCount = 4;
constexpr int UpgradeLevel = 2;

const BorvaleStageMasterData& Stage() {
    return *Assets::Load<BorvaleStageMasterData>("data/stage/Stage");
}

// 0 for what cannot be dug.
int FullHealthOf(const Template<>& block) {
    if (const auto entity = block.As<EntityComponent>())
        for (const auto& component : entity->components)
            if (const auto* harvestable = dynamic_cast<const HarvestableComponent*>(component.get()))
                return static_cast<int>(harvestable->data->maxHealth);
    return 0;
}

void SeeEveryBlock(BorvaleSaveData& record) {
    const Template<> snow = Assets::Load<BlockMasterData>("data/stage/BlockTemplates")->snowBlockPrefab;
    const auto see = [&](const Template<>& block, const Vector3Int& position) {
        if (const int health = FullHealthOf(block)) record.blockSaveData[position] = {true, health};
    };
    const auto& lines = Stage().blockDistribution.line;
    for (int line = 0; line < std::ssize(lines); ++line) {
        for (int cell = 0; cell < std::ssize(lines[line].row); ++cell) {
            const Template<>& block = lines[line].row[cell];
            // Empty cells and those whose map letter is among the water letters get neither snow
            // nor block. The map must reach as far as the templates, as both are read at the same
            // indices.
            if (!block || Stage().water.find(Stage().blockDistribution.map[line][cell]) != std::string::npos) continue;
            see(snow, {line, cell, GridSnappingComponent::SnowLayer});
            see(block, {line, cell, GridSnappingComponent::BlockLayer});
        }
    }
}

void BuildEverything(BorvaleSaveData& record) {
    const std::map<std::string, int> levels{
        {"airplane0", 3}, {"antenna0", 3}, {"bonfireCamp0", 3},   {"bonfireQuarry0", 3}, {"bonfireGlacier0", 3},
        {"boulder0", 1},  {"bridge0", 1},  {"bridge1", 1},        {"bridge2", 1},        {"sleigh_quarry0", 1},
        {"workshop0", 1}, {"sawmill0", 1}, {"sleigh_glacier0", 1}};
    for (const auto& [id, level] : levels) {
        record.constructDatas.push_back({id, level});
        record.currencyTakePointDatas.push_back({id, level});
    }
    const auto staffed = [](const char* currency) {
        return std::make_shared<ResourceConverterSaveData::ResourceAutoGeneratingSaveData>(currency, true);
    };
    record.resourceConverterSaveDatas = {{"sawmill", {staffed("wood"), staffed("snow")}},
                                         {"smelter", {staffed("stone"), staffed("ore")}}};
}

void UpgradeEverything(BorvaleSaveData& record) {
    for (const char* id : {"shovel", "axe", "pickaxe", "boots", "clothes"})
        record.toolUpgradeDatas.push_back({id, UpgradeLevel});
}

void ReachLastQuest(BorvaleSaveData& record) {
    const auto& quests = Assets::Load<MissionImplementations>("data/quests/Quests")->tutorialQuest.questLists;
    // Progress is an index, so the last of 20 quests is 19. An empty list would give -1.
    record.tutorialQuestSaveData->tutorialQuestProgress = static_cast<int>(quests.size()) - 1;
    record.commonTutorialSaveData->hasCompletedTutorial_Move = true;
    record.explosiveSaveData->isShowButton = record.whistleSaveData->isShown = true;
    record.collectionSaveData->isShown = true;
    for (int i = 0; i < MinionCount; ++i)
        record.sealedInBlockTargetDatas.push_back({fmt::format("MinionInIce{}", i), true});
}

Outing LateOuting(std::string name, std::vector<Vector2Int> route) {
    // The start is copied before the route is moved from below, and by value because prepare
    // outlives this call.
    const auto prepare = [start = route.front()](BorvaleSaveData& record) {
        SeeEveryBlock(record);
        BuildEverything(record);
        UpgradeEverything(record);
        ReachLastQuest(record);
        const int lineCount = static_cast<int>(Stage().blockDistribution.map.size());
        record.positionSaveData->playerPos = CellToWorld(start.x, start.y, lineCount);
    };
    return {
        .name = std::move(name),
        .setup = {.currencies = {{"snow", 340}, {"wood", 210}, {"stone", 150}, {"ore", 40}, {"screw", 4}, {"token", 9}},
                  .items = {"shovel", "axe", "pickaxe", "boots", "clothes", "tnt"},
                  .prepare = prepare,
                  .hasQuests = true},
        .route = std::move(route),
        .diggers = MinionCount - GeneratorCount,
    };
}

} // namespace

// The order matters to callers: the measurements of saving and of the camera take the first, that
// of loading the last. Neighbouring stops share a line or a cell, since Digger walks diagonally
// while both differ.
std::vector<Outing> LateOutings() {
    return {
        LateOuting("crash site", {{49, 47}, {44, 47}, {39, 47}, {39, 44}, {42, 44}, {42, 39}}),
        LateOuting("forest", {{46, 24}, {42, 24}, {42, 19}, {41, 19}, {41, 10}, {48, 10}, {48, 14}}),
        LateOuting("quarry", {{25, 17}, {14, 17}, {14, 26}, {11, 26}}),
        LateOuting("glacier", {{20, 40}, {20, 45}, {24, 45}, {24, 53}, {16, 53}}),
    };
}

Outing OnBigStage(Outing outing) {
    constexpr int Repeats = 4;
    // Not used by name, but it lives until the return, so Stage() is read while a game is set up.
    const GameTest shipped({.waitsUntilLoaded = false});
    // Each row is repeated four times sideways and the whole map four times downwards: 60 rows of
    // 60 letters would become 240 of 240. The first copy keeps its line and cell numbers, so the
    // route and props still fit.
    for (int i = 0; i < Repeats; ++i) {
        for (const std::string& line : Stage().blockDistribution.map) {
            std::string& wide = outing.setup.blocks.emplace_back();
            for (int j = 0; j < Repeats; ++j) wide += line;
        }
    }
    outing.setup.props = Stage().propDistribution.map;
    outing.name += " on the big stage";
    return outing;
}

Outing FullStageOuting() {
    constexpr int Side = 64;
    constexpr Vector2Int Start{Side / 2, Side / 4};
    constexpr std::string_view Kinds = "TRITHTO";

    Outing outing{
        .name = "full stage",
        .setup = {.items = {"shovel", "axe", "pickaxe"}, .minions = MinionCount, .prepare = UpgradeEverything},
        .diggers = MinionCount};
    for (int line = 0; line < Side; ++line) {
        std::string& blocks = outing.setup.blocks.emplace_back();
        for (int cell = 0; cell < Side; ++cell) {
            const bool isClearing = std::abs(line - Start.x) <= 1 && std::abs(cell - Start.y) <= 1;
            blocks += isClearing ? '.' : Kinds[(3 * line + cell) % Kinds.size()];
        }
    }
    outing.setup.props.resize(Start.x);
    outing.setup.props.push_back(std::string(Start.y, ' ') + 'P');

    outing.route = {Start, Start + Vector2Int(0, Side / 2), Start + Vector2Int(-Side / 4, Side / 2)};
    return outing;
}

} // namespace Borvale
