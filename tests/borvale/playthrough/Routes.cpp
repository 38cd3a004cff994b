/*
 * Works out the quickest time from the player to every node by Dijkstra's algorithm. The
 * constructor does it all: it offers the nodes around the player, then Search takes the quickest
 * from the heap and Expand offers its neighbours. Offer is the one place that writes to the nodes.
 * Afterwards the queries only read: Quickest chooses a node for a spot, and WayTo follows the
 * links back from it. The result does not follow later moves or digging, so it has to be built
 * again.
 */
#include "borvale/playthrough/Routes.h"

#include "borvale/data/World.h"
#include "engine/physics/Collider.h"

namespace Borvale::Playthrough {
namespace {

constexpr float Pace = 7;
constexpr float RideSeconds = 8;
constexpr float StopSeconds = 0.4f; // lost by halting at a block
constexpr float NodeRoom = 0.65f;
constexpr float SpotSlack = 0.1f;

constexpr std::array<Vector2Int, 4> Sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<Vector2Int, 8> AllAbout{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// Nodes at even numbers on both axes are the middles of cells: cell (3, 4) is node (6, 8), while
// (7, 8) lies halfway to the next cell.
bool IsMiddle(Vector2Int node) {
    return node.x % 2 == 0 && node.y % 2 == 0;
}

Vector2Int NodeOf(const Entity& entity) {
    return Chart::CellAt(entity.transform->Position()) * 2;
}

float ReachOf(const Spot& spot) {
    return glm::length(spot.GetBounds().Extents());
}

} // namespace

// The size is taken from the chart, which must stay declared before the nodes in the class. With
// two nodes to a cell each way, 10 by 20 cells make 800.
Routes::Routes() : nodes(static_cast<size_t>(chart.Size().x * chart.Size().y) * 4) {
    const Vector3 start = Look::Position();
    const Vector2Int middle = Chart::CellAt(start) * 2;
    // The player seldom stands on a node, so the search begins from those up to a cell away that
    // can be reached in a clear line. They have no previous node, which is where WayTo stops.
    for (int line = -2; line <= 2; ++line) {
        for (int column = -2; column <= 2; ++column) {
            const Vector2Int node = middle + Vector2Int(line, column);
            if (IsFree(node) && chart.IsClearLine(start, PointOf(node)))
                Offer(node, {glm::distance(start, PointOf(node)) / Pace, {}});
        }
    }
    Search();
}

// Pairs stops that share an id. Each direction counts by itself and needs the trigger at its own
// start to be enabled.
std::vector<Routes::Ride> Routes::Rides() {
    std::vector<Ride> rides;
    const auto stops = Look::All<FastTravelPointGroup>();
    for (auto* from : stops)
        for (const auto* to : stops)
            if (from != to && from->id == to->id && from->trigger->IsEnabled())
                rides.push_back({NodeOf(*from->owner), NodeOf(*to->owner), from});
    return rides;
}

void Routes::Search() {
    const std::vector<Ride> rides = Rides();
    while (!frontier.empty()) {
        std::ranges::pop_heap(frontier, std::greater());
        const auto [seconds, line, column] = frontier.back();
        frontier.pop_back();
        // Offer leaves older entries in the heap. A node offered at 5 seconds and then at 3 comes
        // up twice, and the entry with 5 no longer matches and is skipped.
        if (seconds == At({line, column}).seconds) Expand({line, column}, rides);
    }
}

void Routes::Expand(Vector2Int node, const std::vector<Ride>& rides) {
    const Vector3 point = PointOf(node);
    const float seconds = At(node).seconds;
    // A way may end at a prop, such as a chest, but not lead through it.
    if (!chart.IsClearOfProps(point, NodeRoom)) return;
    const auto isOpenTowards = [&](Vector2Int next) {
        return chart.IsClearOfProps((point + PointOf(next)) * 0.5f, NodeRoom);
    };

    if (IsFree(node))
        for (const Vector2Int& step : AllAbout)
            if (const Vector2Int next = node + step; IsFree(next) && At(next).seconds > seconds && isOpenTowards(next))
                Offer(next, {seconds + glm::distance(point, PointOf(next)) / Pace, node});
    // Digging and sleighs start only from the middle of a cell.
    if (!IsMiddle(node)) return;

    for (const Vector2Int& side : Sides) {
        const Vector2Int next = node + side * 2;
        const Chart::Cell& cell = chart[next / 2];
        if (cell.isWall || !isOpenTowards(next)) continue;
        // A closed cell costs its digging and the halt on top of the walk: with digSeconds of 2
        // that is 2.4 seconds more.
        Offer(next, {seconds + CELL_SIZE / Pace + (cell.IsOpen() ? 0 : cell.digSeconds + StopSeconds), node});
    }
    for (const Ride& ride : rides)
        if (ride.from == node) Offer(ride.to, {seconds + RideSeconds, node, ride.sleigh});
}

void Routes::Offer(Vector2Int node, const Node& way) {
    // Only a strictly quicker way is taken, which also brings the search to an end.
    if (way.seconds >= At(node).seconds) return;
    nodes[IndexOf(node)] = way;
    frontier.emplace_back(way.seconds, node.x, node.y);
    std::ranges::push_heap(frontier, std::greater());
}

bool Routes::IsFree(Vector2Int node) const {
    return chart.IsClear(PointOf(node), NodeRoom);
}

float Routes::SecondsTo(const Spot& spot) const {
    const auto node = QuickestIn(spot);
    return node ? At(*node).seconds : Chart::Never;
}

std::vector<Routes::Step> Routes::OutOf(const Spot& spot) const {
    constexpr float WellOutside = 1.3f;
    // The search reaches a cell beyond the spot, because the nodes wanted here lie outside it.
    return WayTo(Quickest(spot.Centre(), ReachOf(spot) + CELL_SIZE,
                          [&](const Vector3& point) { return spot.DistanceTo(point) > WellOutside; }));
}

std::optional<Vector2Int> Routes::QuickestIn(const Spot& spot) const {
    return Quickest(spot.Centre(), ReachOf(spot),
                    [&](const Vector3& point) { return spot.DistanceTo(point) <= SpotSlack; });
}

std::optional<Vector2Int> Routes::Quickest(const Vector3& point, float reach,
                                           const std::function<bool(const Vector3&)>& accepts) const {
    const Vector2Int middle = Chart::CellAt(point) * 2;
    // A reach of two cells gives 4 + 2 = 6 nodes each way. The limits below keep the square within
    // the grid.
    const int nodeReach = static_cast<int>(reach / CELL_SIZE * 2) + 2;
    const Vector2Int first = glm::max(middle - nodeReach, 0);
    const Vector2Int last = glm::min(middle + nodeReach, chart.Size() * 2 - 1);
    std::optional<Vector2Int> best;
    // A node that was never reached cannot be chosen, since its time is not below Never. The test
    // of the point comes last and is spared for slower nodes.
    for (int line = first.x; line <= last.x; ++line)
        for (int column = first.y; column <= last.y; ++column)
            if (const Vector2Int node(line, column);
                At(node).seconds < (best ? At(*best).seconds : Chart::Never) && accepts(PointOf(node)))
                best = node;
    return best;
}

// Collects the steps from the end back to the start and then turns them round. Without a node the
// way is empty.
std::vector<Routes::Step> Routes::WayTo(std::optional<Vector2Int> node) const {
    std::vector<Step> way;
    for (; node; node = At(*node).previous)
        way.push_back({PointOf(*node), IsMiddle(*node) && !chart[*node / 2].IsOpen(), At(*node).sleigh});
    std::ranges::reverse(way);
    return way;
}

} // namespace Borvale::Playthrough
