/*
 * Checks that cells are spawned before the camera can show them, are taken away when far off and
 * come back as they were left. Wood() makes a long stage without gaps, so in it a visible cell
 * with nothing standing there is a fault that HolesInView() can count. Travel() and
 * FocusOnTheFarEnd() move the view, by walking and by camera. Two tests let the clock skip ahead
 * at each spawn, so that time budgets run out the same way on any machine.
 */
#include "borvale/data/World.h"
#include "borvale/stage/BorvaleStageMasterData.h"
#include "borvale/support/Blocks.h"
#include "engine/base/Waits.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"

#include <set>

namespace Borvale {
namespace {

constexpr int Length = 100;
constexpr int Road = 20;

// A long wood with a crag in every fifth cell, and a road through it that starts at the player.
GameTest::Setup Wood() {
    GameTest::Setup setup{.blocks = {2 * Road, ""}, .props = {Road, ""}};
    for (std::string& line : setup.blocks)
        while (line.size() < Length) line += "T-#T-";
    setup.blocks[Road].assign(Length, '.');
    setup.props.emplace_back("  P");
    return setup;
}

bool IsOnScreen(const Vector3& cell) {
    constexpr float Half = CELL_SIZE / 2;
    constexpr std::array<Vector3, 4> Corners{{{-Half, 0, -Half}, {-Half, 0, Half}, {Half, 0, -Half}, {Half, 0, Half}}};
    return std::ranges::any_of(Corners, [&](const Vector3& corner) {
        // The depth is tested as well, because a point behind the camera can also project into the
        // unit square.
        const Vector3 point = Camera::Main().WorldToViewportPoint(cell + corner);
        return point.z > Camera::Main().nearClip && Rect{{}, Vector2(1)}.Contains(point);
    });
}

// The cells of the wood that are on the screen but not spawned.
int HolesInView() {
    int holes = 0;
    for (int line = 0; line < 2 * Road; ++line) {
        for (int cell = 0; cell < Length; ++cell) {
            const Vector3 position = CellToWorld(line, cell, 2 * Road);
            // The road is open ground by design and would otherwise count as a row of holes.
            if (line == Road || !IsOnScreen(position)) continue;
            // The ray runs from height 9 down to 1, so the ground itself is not hit and a cell
            // needs something standing in it.
            holes += !Physics::Raycast({position + Axis::Up * 9.0f, -Axis::Up}, 8);
        }
    }
    return holes;
}

// Carries the player along the road at twice a walking pace.
void Travel(GameTest& game, int toCell) {
    Transform& player = *game.Player().transform;
    const Vector3 goal = game.Cell(Road, toCell);
    // Steps of 0.25 cannot jump over the stopping range, which is 1 unit wide.
    for (int frame = 0; std::abs(goal.x - player.Position().x) > 0.5f; ++frame) {
        player.SetPosition(player.Position() + Normalized(goal - player.Position()) * 0.25f);
        game.Step();
        // Ten frames cover 2.5 units, less than a cell, so no cell is passed unchecked. A failed
        // ASSERT leaves this function but not the test that called it.
        if (frame % 10 == 0) ASSERT_EQ(HolesInView(), 0) << "at x " << player.Position().x;
    }
}

TEST(StreamingTest, EachCharacterOfTheMapGivesItsBlockSnowWallAndGround) {
    const GameTest game({.blocks = {"T-#.", "~ =.I"}, .props = {"   P"}});
    const auto hasWall = [&](int line, int cell) {
        return Physics::Raycast({game.Cell(line, cell) - Axis::Up, Axis::Up}, 9, LayerMask::Of(Layers::Wall));
    };
    EXPECT_TRUE(BlockAt(0, 0) && SnowAt(0, 0));
    EXPECT_TRUE(!BlockAt(0, 1) && SnowAt(0, 1));
    EXPECT_TRUE(hasWall(0, 2) && !SnowAt(0, 2));
    EXPECT_TRUE(hasWall(1, 0) && !SnowAt(1, 0));
    EXPECT_FALSE(hasWall(1, 2) || SnowAt(1, 2) || SnowAt(1, 3));
    EXPECT_THAT(BlockAt(1, 4)->owner->transform->Position(), IsNear(Vector3(12, 0, 3)));

    const Terrain& terrain = *game.Main().bvGameStat.terrain;
    for (int cell = -1; cell <= 5; ++cell) {
        // SampleHeight() is relative to the terrain, so the terrain's own height is added. Cells
        // -1 and 5 lie outside the map and must be as low as the water.
        const float height = terrain.SampleHeight(game.Cell(1, cell)) + terrain.transform->Position().y;
        EXPECT_EQ(height, cell == 3 || cell == 4 ? 0 : -3) << cell;
    }
}

TEST(StreamingTest, NoEdgeShowsEvenZoomedOutAndWalkingToAndFroStopsGrowingThePools) {
    GameTest::Setup setup = Wood();
    setup.harness.screenSize = {720, 960};
    GameTest game(setup);
    game.Hub().onChangeCameraDistance(175);
    game.StepSeconds(2);
    // The map has a T at cell 90, so absent snow means that the cell has not been spawned yet.
    EXPECT_FALSE(SnowAt(Road - 1, 90));

    // How many different blocks and walls have stood on the stage by the end of another round trip.
    std::set<const GameObject*> seen;
    const auto goRound = [&] {
        for (const int cell : {33, 65, 97, 65, 33, 2}) {
            Travel(game, cell);
            // Returning false keeps the search going, so it visits every object and serves as a
            // loop. An object that is reused has the same address and enters the set once.
            Scenes::FindObject([&](const GameObject& object) {
                if (object.layer == Layers::Block || object.layer == Layers::Wall) seen.insert(&object);
                return false;
            });
        }
        return seen.size();
    };
    // The first round fills the pools and its count is dropped. The second gives the level that
    // the third must not exceed.
    goRound();
    const size_t settled = goRound();
    EXPECT_EQ(goRound(), settled);
    EXPECT_FALSE(SnowAt(Road - 1, 90));
}

TEST(StreamingTest, ACellComesBackAsItWasLeftAndStaysWholeWhileItIsDug) {
    GameTest game(Wood());
    auto& digger = game.Player().Get<HarvesterComponent>();
    // One blow damages the block without breaking it, and the snow is then dug away completely, so
    // the cell has two kinds of change to remember.
    game.Hub().onForceHarvest(digger, *BlockAt(19, 0));
    while (HarvestableComponent* snow = SnowAt(19, 0)) game.Hub().onForceHarvest(digger, *snow);
    const float health = BlockAt(19, 0)->currentHealth;
    // Someone who waits at the snow, and never swings.
    Entity stranger(GameObject::Create("Stranger"));
    HarvesterComponent worker;
    worker.owner = &stranger;
    // The list holds a plain pointer to a local object, so it is cleared further down, before
    // worker goes out of scope.
    SnowAt(19, 3)->currentHarvesters.Add(&worker);

    Travel(game, 40);
    EXPECT_FALSE(BlockAt(19, 0));
    // A harvester at the snow keeps the whole cell in place, block included, though the cell
    // beside it is gone. ASSERT is used because the next line dereferences the snow.
    ASSERT_TRUE(SnowAt(19, 3) && BlockAt(19, 3));
    SnowAt(19, 3)->currentHarvesters.Clear();
    game.Step(2);
    EXPECT_FALSE(SnowAt(19, 3) || BlockAt(19, 3));
    Travel(game, 2);
    EXPECT_EQ(BlockAt(19, 0)->currentHealth, health);
    EXPECT_FALSE(SnowAt(19, 0));
}

// A look at the far end of the road, and back.
void FocusOnTheFarEnd(GameTest& game) {
    GameObject& sight = GameObject::Create("Sight");
    sight.transform->SetPosition(game.Cell(Road, 80));
    // The player waits at cell 2 and the sight is at cell 80, 234 units away, where the camera is
    // to stay for a second.
    game.Hub().onFocusCamera(nullptr, sight, WaitSeconds(1), nullptr);
}

TEST(StreamingTest, NoHoleShowsOnTheCamerasWayToAFarSightAndBack) {
    for (const float distance : {100, 175}) {
        GameTest game(Wood());
        // A quarter of a millisecond a cell: more of the wood comes into view in a frame than the budget holds, so
        // what lies ahead has to be there before the camera is.
        game.Hub().onSpawnedEntity.Subscribe([&](Entity&) { game.clock.Skip(0.0001); });
        FocusOnTheFarEnd(game);

        bool hasSeenIt = false;
        for (int frame = 0; frame < 150; ++frame) {
            // The zoom moves from 100 to the target by frame 60, while the camera is also on its
            // way. With a target of 100 it stays as it is.
            game.Hub().onChangeCameraDistance(Lerp(100.0f, distance, static_cast<float>(frame) / 60));
            game.Step();
            hasSeenIt |= IsOnScreen(game.Cell(Road, 80));
            ASSERT_EQ(HolesInView(), 0) << "in frame " << frame << ", zooming to " << distance;
        }
        // Without this, a camera that never left the player would pass the check for holes.
        EXPECT_TRUE(hasSeenIt);
        EXPECT_FALSE(game.Hub().getFocusing() || SnowAt(Road - 1, 80));
    }
}

TEST(StreamingTest, OnASlowPhoneAFocusKeepsToTheBudgetsAndFillsTheViewFirst) {
    GameTest game(Wood());
    constexpr double SecondsASpawn = 0.0005;
    int spawnsInTheFrame = 0;
    game.Hub().onSpawnedEntity.Subscribe([&](Entity&) {
        // Spawning costs clock time here, half a millisecond for each entity, so the budgets are
        // used up whatever the real speed.
        game.clock.Skip(SecondsASpawn);
        ++spawnsInTheFrame;
    });
    FocusOnTheFarEnd(game);

    int mostSpawnsInAFrame = 0;
    int arrival = -1; // the frame in which the camera comes to look at the sight, where it then rests
    int holesOnArrival = -1;
    for (int frame = 0; frame < 150; ++frame) {
        // Reset before the step, so that the maximum is for one frame and not a running total.
        spawnsInTheFrame = 0;
        game.Step();
        mostSpawnsInAFrame = std::max(mostSpawnsInAFrame, spawnsInTheFrame);
        const Vector3 lookedAt = LookedAt(*Camera::Main().transform, game.Main().gameStat.CameraDistance());
        // Measured on the ground plane, leaving height out. Once arrival is set, later frames
        // cannot overwrite it.
        if (arrival < 0 && glm::distance(Vector2(lookedAt.x, lookedAt.z),
                                         Vector2(game.Cell(Road, 80).x, game.Cell(Road, 80).z)) < 0.5f) {
            arrival = frame;
            holesOnArrival = HolesInView();
        }
    }
    // The budget for the view and the streaming's, each with the snow and block of the cell that runs over.
    EXPECT_LE(mostSpawnsInAFrame * SecondsASpawn, 0.01 + 0.0025 + 4 * SecondsASpawn);
    EXPECT_GT(arrival, 0);
    EXPECT_EQ(holesOnArrival, 0) << "in frame " << arrival;
    EXPECT_FALSE(game.Hub().getFocusing());
    EXPECT_EQ(HolesInView(), 0);
}

TEST(StreamingTest, ACellWithSomethingInTheWayIsToldOnceAndSpawnedWhenItIsGone) {
    GameTest game(Wood());
    const Vector3 cell = game.Cell(Road - 1, 40);
    std::vector<GameObject*> obstacles;
    // The boxes also meet the ray of HolesInView(), so the blocked cell does not fail the walk
    // past it.
    for (const float height : {2, 4, 6}) {
        GameObject& obstacle = GameObject::Create("Obstacle");
        obstacle.layer = Layers::Block;
        obstacle.transform->SetPosition(cell + Axis::Up * height);
        obstacle.AddComponent<BoxCollider>();
        obstacles.push_back(&obstacle);
    }
    Travel(game, 45);
    // Gives the stage a further 60 frames in which it could repeat the warning.
    game.Step(60);
    const auto told = [&] {
        return std::ranges::count_if(game.Logged(LogLevel::Warning), [](const std::string& warning) {
            // Matches the beginning alone, since the position follows it.
            return warning.starts_with("[DynamicStageGenerateSystem] Block is already exist at (");
        });
    };
    EXPECT_EQ(told(), 1);
    EXPECT_FALSE(SnowAt(Road - 1, 40));

    for (GameObject* obstacle : obstacles) obstacle->Destroy();
    game.Step(2);
    EXPECT_TRUE(SnowAt(Road - 1, 40));
    EXPECT_EQ(told(), 1);
}

TEST(StreamingTest, ASavedPositionFarOutsideTheStageLoadsAtTheStart) {
    // The second position divided by the cell size is about -1e30, far beyond what an int can
    // hold, so it also tries the conversion to a cell.
    for (const Vector3& position : {Vector3(9e5f, 0, 9e5f), Vector3(-3e30f, 0, -3e30f)}) {
        GameTest game({.prepare = [&](BorvaleSaveData& record) { record.positionSaveData->playerPos = position; }});
        game.StepSeconds(1);
        const Vector3 place = game.Player().transform->Position();
        const Vector2Int cell =
            glm::round(Vector2(game.Main().gameStat.mapInfo.mapSize.x - place.z / CELL_SIZE, place.x / CELL_SIZE));
        EXPECT_EQ(game.Main().borvaleStageMasterData->propDistribution.At(cell.x, cell.y), "P");
        // Snow four lines further on shows that the stage was spawned around the start too, not
        // just that the player was put there.
        EXPECT_TRUE(SnowAt(cell.x + 4, cell.y));
    }
}

TEST(StreamingTest, AMapCharacterThatTheLegendLacksIsAContentError) {
    GameTest::Setup setup;
    setup.harness.files["Bad.json"] = R"({"$type": "BorvaleStageMasterData", "blockDistribution": {"map": ["?"]}})";
    const GameTest game(setup);
    // The message has to name the line of the map and the character, so that whoever edits the map
    // can find it. The GameTest must still exist, since it supplies the file.
    EXPECT_THAT([] { Assets::Load<BorvaleStageMasterData>("Bad"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("blockDistribution.map[0]: '?'")));
}

} // namespace
} // namespace Borvale
