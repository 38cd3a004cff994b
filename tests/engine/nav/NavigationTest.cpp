/*
 * Builds navigation meshes over small maps and checks sampling, paths, updates and the agents that
 * walk on them. Build turns a map into ground, blocks and a surface, and has to run before
 * anything that needs a mesh. Later changes to blocks count only once UpdateNavMesh has run to its
 * end, and agents move as the game is stepped. Many expected figures follow from the 3-unit cells
 * and the half unit that the mesh keeps away from a block.
 */
#include "engine/nav/Navigation.h"

#include "engine/base/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "support/Harness.h"

namespace Engine {
namespace {

constexpr Layer BlockLayer{9};
constexpr Layer IgnoredLayer{1};

// Ground with a map of 3-unit cells on it, in which '#' is a block.
class Field : public testing::Test {
protected:
    // Gives the centre of a cell: (4, 1) is at (12, 0, 3) and reaches 1.5 to each side.
    static Vector3 Cell(float x, float z) { return {x * 3, 0, z * 3}; }

    void Build(const std::vector<std::string>& map) {
        GameObject::Create("Ground").AddComponent<PlaneCollider>();
        for (int z = 0; z < std::ssize(map); ++z)
            for (int x = 0; x < std::ssize(map[z]); ++x)
                if (map[z][x] == '#') AddBlock(x, z);

        surface = GameObject::Create("Surface").AddComponent<NavMeshSurface>();
        surface->size = Cell(map[0].size(), map.size()) + Vector3(0, 20, 0);
        // Cells are centred on multiples of 3, so a map of 10 by 6 runs from -1.5 to 28.5 in x and
        // to 16.5 in z, around (13.5, 0, 7.5).
        surface->center = Cell(map[0].size() - 1, map.size() - 1) / 2.0f;
        surface->layers = {~LayerMask::Of(IgnoredLayer).bits};
        surface->notWalkableLayers = LayerMask::Of(BlockLayer);
        surface->BuildNavMesh();
    }

    GameObject& AddBlock(int x, int z) {
        GameObject& block = GameObject::Create("Block");
        block.layer = BlockLayer;
        block.transform->SetPosition(Cell(x, z) + Vector3(0, 1.6f, 0));
        block.AddComponent<BoxCollider>().SetSize(Vector3(3));
        // The key stays the cell of origin, even when a test moves the block.
        return *(blocks[{x, z}] = &block);
    }

    static NavMeshAgent& AddAgent(const Vector3& position, float stoppingDistance = 0) {
        auto& agent = GameObject::Create("Agent").AddComponent<NavMeshAgent>();
        agent.speed = 7;
        agent.stoppingDistance = stoppingDistance;
        agent.Warp(position);
        return agent;
    }

    // Steps the game until the agent is within 0.1 of the point, and gives false if the time runs
    // out first.
    bool Arrives(NavMeshAgent& agent, const Vector3& point, double seconds = 10) {
        return game.StepUntil([&] { return glm::distance(agent.transform->Position(), point) < 0.1f; }, seconds);
    }

    static PathStatus Status(const Vector3& start, const Vector3& goal) {
        return Navigation::CalculatePath(start, goal).status;
    }

    Harness game;
    Ref<NavMeshSurface> surface;
    std::map<std::pair<int, int>, GameObject*> blocks;
};

// Rows are z and columns are x. Row 4 is open only at column 9, so the way from top to bottom
// leads through there, and cell (7, 2) is walled in.
const std::vector<std::string> Maze = {
    "....#.....", //
    "....#.###.", //
    "....#.#.#.", //
    "......###.", //
    "#########.", //
    "..........", //
};

TEST_F(Field, TheMeshKeepsClearOfBlocksAndHasNothingInOrOnThem) {
    EXPECT_FALSE(Navigation::SamplePosition({}, 100));
    Build(Maze);
    EXPECT_THAT(Navigation::SamplePosition({1, 1, 2}, 2).value(), IsNear(Vector3(1, 0, 2)));
    // The face of block (4, 1) is at x 10.5, and the mesh ends half a unit before it.
    EXPECT_THAT(Navigation::SamplePosition({11.5f, 0, 3}, 2).value(), IsNear(Vector3(10, 0, 3)));
    // The nearest mesh is 2 away, at x 10 and 14, and so just out of reach.
    EXPECT_FALSE(Navigation::SamplePosition(Cell(4, 1), 1.9f));
    EXPECT_FALSE(Navigation::SamplePosition(Cell(4, 1) + Vector3(0, 3.1f, 0), 2));
    EXPECT_FALSE(Navigation::SamplePosition(Vector3(NAN), 2));
}

TEST_F(Field, RoundTurnedAndThinCollidersAreObstaclesButTriggersAreNot) {
    const auto place = [](const Vector3& position) -> GameObject& {
        GameObject& object = GameObject::Create("Prop");
        object.transform->SetPosition(position);
        return object;
    };
    place({3, 1, 3}).AddComponent<SphereCollider>().SetRadius(1.5f);
    place({9, 1, 3}).AddComponent<CapsuleCollider>();
    auto& fence = place({18, 1, 4}).AddComponent<BoxCollider>();
    fence.SetSize({6, 2, 0.05f});
    fence.transform->SetRotation(Euler({0, 45, 0}));
    place({26, 0.5f, 3}).AddComponent<BoxCollider>().SetTrigger(true);
    Build(std::vector<std::string>(4, ".........."));

    // The last point lies on the turned fence, which runs from about (15.9, 6.1) to (20.1, 1.9) in
    // x and z.
    for (const Vector3& point : {Vector3(3, 0, 3), Vector3(9, 0, 3), Vector3(19.5f, 0, 2.5f)})
        EXPECT_FALSE(Navigation::SamplePosition(point, 0.4f)) << ToString(point);
    // The first point is within the bounding box of the fence but 2.1 away from the fence itself;
    // the second is inside the trigger.
    for (const Vector3& point : {Vector3(19.5f, 0, 5.5f), Vector3(26, 0, 3)})
        EXPECT_TRUE(Navigation::SamplePosition(point, 0.01f)) << ToString(point);
}

TEST_F(Field, APathIsCompleteOnlyWhereAnAgentCanStand) {
    Build(Maze);
    EXPECT_EQ(Navigation::CalculatePath(Cell(0, 5), Cell(9, 5)).corners.size(), 2);
    EXPECT_EQ(Status(Cell(0, 0), Cell(0, 5)), PathStatus::Complete);
    // The start is 0.4 off the mesh, which still counts as on it. The goal in the next line is 1
    // off and does not.
    EXPECT_EQ(Status({10.4f, 0.5f, 0}, {10, 1, 3}), PathStatus::Complete);
    EXPECT_EQ(Status(Cell(0, 0), {11, 0, 3}), PathStatus::Partial);
    EXPECT_EQ(Status(Cell(-5, 0), Cell(0, 0)), PathStatus::Invalid);

    // From the middle of the walled cell the mesh outside is equally near on three sides, 5 away.
    // The extra 0.2 of a cell singles out the side at x 26, which is then 4.4 away.
    const NavMeshPath walledIn = Navigation::CalculatePath(Cell(0, 0), Cell(7.2f, 2));
    EXPECT_EQ(walledIn.status, PathStatus::Partial);
    EXPECT_THAT(walledIn.corners.back(), IsNear(Vector3(26, 0, 6)));
}

TEST_F(Field, AnUpdateTakesInWhatChangedAndSurvivesBeingDropped) {
    Build(Maze);
    blocks[{6, 2}]->layer = IgnoredLayer;
    blocks[{6, 2}]->SetActive(false);
    // Takes a single step and drops the routine with the statement, so the old mesh has to stay in
    // use.
    surface->UpdateNavMesh().Step();
    EXPECT_EQ(Status(Cell(0, 0), Cell(7, 2)), PathStatus::Partial);
    game.Run(surface->UpdateNavMesh());
    EXPECT_EQ(Status(Cell(0, 0), Cell(7, 2)), PathStatus::Complete);
    EXPECT_FALSE(surface->UpdateNavMesh().Step()) << "nothing is left to rebuild";

    // This opens row 4 at its first cell and closes the gap in the wall at column 4. The way
    // across now leads round through rows 5 and 0, which takes an update of both the place left
    // and the place reached.
    blocks[{0, 4}]->transform->SetPosition(Cell(4, 3) + Axis::Up);
    game.Run(surface->UpdateNavMesh());
    EXPECT_GT(Navigation::CalculatePath(Cell(3, 3), Cell(5, 3)).corners.size(), 4);
}

TEST_F(Field, TheMeshGoesWithItsSurfaceEvenDuringAnUpdate) {
    Build(Maze);
    NavMeshAgent& agent = AddAgent(Cell(0, 0));
    agent.SetDestination(Cell(3, 3));
    AddBlock(1, 1);
    surface->gameObject->Destroy();
    game.Run(surface->UpdateNavMesh());
    game.Step();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.Velocity(), Vector3());
}

TEST_F(Field, AnAgentKnowsItsWayAtOnceAndStopsWhereItIsTold) {
    Build(Maze);
    NavMeshAgent& agent = AddAgent(Cell(0, 5), 2);
    agent.SetDestination(Cell(8, 5));
    // No step has been taken yet, so the path has to be known as soon as the destination is set.
    EXPECT_NEAR(agent.RemainingDistance(), 24, 0.01f);
    game.StepSeconds(1);
    EXPECT_THAT(agent.Velocity(), IsNear(Vector3(7, 0, 0)));
    EXPECT_THAT(agent.transform->Forward(), IsNear(Axis::Right, 0.01f));
    game.StepSeconds(4);
    EXPECT_NEAR(agent.RemainingDistance(), 2, 0.15f);
    EXPECT_EQ(agent.Velocity(), Vector3());

    agent.stoppingDistance = 0;
    // Moved through its transform, the agent goes on from the new place to the destination it
    // still has.
    agent.transform->SetPosition(Cell(0, 0));
    game.Step();
    EXPECT_THAT(agent.transform->Position(), IsNear(Cell(0, 0), 0.1f));
    EXPECT_TRUE(Arrives(agent, Cell(8, 5)));

    // Warp, in contrast, drops the destination, so the agent stays where it is put.
    agent.Warp(Cell(1, 1));
    game.StepSeconds(1);
    EXPECT_THAT(agent.transform->Position(), IsNear(Cell(1, 1)));
}

TEST_F(Field, AnAgentGoesOnWhenItsWayOpensAndClimbsOutWhenBuried) {
    Build(Maze);
    NavMeshAgent& agent = AddAgent(Cell(0, 0));
    agent.SetDestination(Cell(7, 2));
    // Long enough to walk to the end of the partial path; the destination is not set again after
    // the wall opens.
    game.StepSeconds(10);
    blocks[{6, 2}]->SetActive(false);
    game.Run(surface->UpdateNavMesh());
    EXPECT_TRUE(Arrives(agent, Cell(7, 2)));

    // The agent is standing in this cell, so the update leaves it off the mesh.
    AddBlock(7, 2);
    game.Run(surface->UpdateNavMesh());
    agent.SetDestination(Cell(0, 0));
    EXPECT_GT(agent.RemainingDistance(), 1);
    EXPECT_TRUE(Arrives(agent, Cell(0, 0)));
}

TEST_F(Field, AgentsPassEachOtherInACorridorWhileTilesKeepChanging) {
    Build(Maze);
    std::vector<std::pair<NavMeshAgent*, Vector3>> walks;
    for (int i = 0; i < 12; ++i) {
        // The division is one of integers, so agents come in pairs that swap ends at the same x,
        // with 1.5 units between pairs: even ones walk from far to near, odd ones the other way.
        const Vector3 near = Cell(i / 2 * 0.5f, 0);
        const Vector3 far = Cell(i / 2 * 0.5f, 5);
        walks.emplace_back(&AddAgent(i % 2 ? near : far), i % 2 ? far : near);
        if (i < 2) walks.back().first->speed = 25;
    }
    for (int frame = 0; frame < 1000; ++frame) {
        for (const auto& [agent, goal] : walks) agent->SetDestination(goal);
        // The block is there from frame 0, gone from 10 and back from 20, so the mesh keeps
        // changing beside the walkers.
        if (frame % 10 == 0) blocks[{7, 1}]->SetActive(frame % 20 == 0);
        game.Run(surface->UpdateNavMesh());
        game.Step();
    }
    for (const auto& [agent, goal] : walks) EXPECT_THAT(agent->transform->Position(), IsNear(goal, 0.1f));
}

TEST_F(Field, FollowersKeepUpCalmlyAndComeToRestApart) {
    Build(Maze);
    NavMeshAgent& leader = AddAgent(Cell(3, 3));
    leader.obstacleAvoidance = ObstacleAvoidance::None;
    std::vector<NavMeshAgent*> followers;
    for (int i = 0; i < 12; ++i) followers.push_back(&AddAgent(Cell(0, 0), 2));

    struct Motion {
        float distance = 0;
        float turn = 0;
    };
    // The most that any follower has moved and turned.
    const auto follow = [&](int frames) {
        std::vector<Motion> motions(followers.size());
        for (int frame = 0; frame < frames; ++frame) {
            // One follower a frame gets a new destination, so each one's turn comes every 12
            // frames.
            followers[Time::FrameCount() % 12]->SetDestination(leader.transform->Position());
            std::vector<Matrix4> before;
            for (const NavMeshAgent* follower : followers) before.push_back(follower->transform->LocalToWorld());
            game.Step();
            for (size_t i = 0; i < followers.size(); ++i) {
                const Matrix4& now = followers[i]->transform->LocalToWorld();
                motions[i].distance += glm::distance(before[i][3], now[3]);
                // Column 2 is the forward direction. Equal ones count as exactly 0, because
                // rounding within Angle could yield a tiny turn where the check at rest wants
                // none.
                motions[i].turn += before[i][2] == now[2] ? 0 : Angle(before[i][2], now[2]);
            }
        }
        return Motion{std::ranges::max(motions, {}, &Motion::distance).distance,
                      std::ranges::max(motions, {}, &Motion::turn).turn};
    };

    // Into a corridor, and back through the followers into the open.
    for (const Vector3& goal : {Cell(3, 3), Cell(4, 5), Cell(1.5f, 1.5f)}) {
        leader.SetDestination(goal);
        EXPECT_LT(follow(900).turn, 720) << ToString(goal);
        const Motion atRest = follow(120);
        EXPECT_LT(atRest.distance, 0.01f);
        EXPECT_EQ(atRest.turn, 0);
        for (const NavMeshAgent* follower : followers) {
            // With the first of twelve stopping at 2 and the others one unit apart behind it, the
            // last is at 2 + 11 = 13.
            EXPECT_LT(follower->RemainingDistance(), 13) << "further back than the last of a single file";
            // Comparing addresses takes each pair once and leaves out a follower paired with
            // itself.
            for (const NavMeshAgent* other : followers)
                if (other < follower)
                    EXPECT_GT(glm::distance(other->transform->Position(), follower->transform->Position()), 0.9f);
        }
    }
}

} // namespace
} // namespace Engine
