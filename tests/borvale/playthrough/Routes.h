#pragma once

#include "borvale/data/components/FastTravelPointComponent.h"
#include "borvale/playthrough/Chart.h"

namespace Borvale::Playthrough {

// The quickest way from where the player stands to everywhere else: on foot, through blocks and by sleigh. Its nodes
// lie half a cell apart, so that a way can pass between props.
class Routes {
public:
    // Where a step of a way ends, and how it is taken.
    struct Step {
        Vector3 point;
        bool isDug = false;
        FastTravelPointComponent* sleigh = nullptr; // that leaves from the step before
    };

    Routes();

    // At the pace of a warm player; Chart::Never when there is no way.
    float SecondsTo(const Spot& spot) const;
    // To the middle of the cell, once it has been dug.
    float SecondsTo(Vector2Int cell) const { return At(cell * 2).seconds; }
    bool Reaches(const Spot& spot) const { return SecondsTo(spot) < Chart::Never; }

    // Both empty when there is no way.
    std::vector<Step> To(const Spot& spot) const { return WayTo(QuickestIn(spot)); }
    std::vector<Step> OutOf(const Spot& spot) const;

    const Chart chart;

private:
    struct Node {
        float seconds = Chart::Never;
        std::optional<Vector2Int> previous;
        FastTravelPointComponent* sleigh = nullptr;
    };

    struct Ride {
        Vector2Int from;
        Vector2Int to;
        FastTravelPointComponent* sleigh;
    };

    static std::vector<Ride> Rides();
    void Search();
    // Offers every node that is one step from that one.
    void Expand(Vector2Int node, const std::vector<Ride>& rides);
    void Offer(Vector2Int node, const Node& way);

    std::optional<Vector2Int> QuickestIn(const Spot& spot) const;
    // Among the nodes within that reach of the point.
    std::optional<Vector2Int> Quickest(const Vector3& point, float reach,
                                       const std::function<bool(const Vector3&)>& accepts) const;
    std::vector<Step> WayTo(std::optional<Vector2Int> node) const;

    Vector3 PointOf(Vector2Int node) const { return chart.PointOf(Vector2(node) * 0.5f); }
    bool IsFree(Vector2Int node) const;
    int IndexOf(Vector2Int node) const { return node.x * chart.Size().y * 2 + node.y; }
    const Node& At(Vector2Int node) const { return nodes.at(IndexOf(node)); }

    std::vector<Node> nodes;
    std::vector<std::tuple<float, int, int>> frontier; // a heap of seconds and node
};

} // namespace Borvale::Playthrough
