#pragma once

#include "borvale/playthrough/Look.h"
#include "venmora/ingame/harvest/HarvestableData.h"

namespace Borvale::Playthrough {

// The whole stage as it stands at one moment, the parts that are not streamed in included. Cells are (line, cell).
class Chart {
public:
    struct Block {
        const HarvestableData* kind;
        std::string_view currency;
        int yield; // that is left in it
    };

    struct Cell {
        bool IsOpen() const { return !isWall && blocks.empty(); }
        // What digging all of it pays.
        int YieldOf(std::string_view currency) const;

        bool isWall = false;
        std::vector<Block> blocks;
        std::vector<Spot> solids; // of the props on and beside it
        float digSeconds = 0;     // infinite without the tools for it
    };

    static constexpr float Never = std::numeric_limits<float>::infinity();

    Chart();

    static Vector2Int CellAt(const Vector3& point);

    Vector2Int Size() const { return size; }
    // A wall beyond the stage.
    const Cell& operator[](Vector2Int cell) const;
    // The cell may have a fraction.
    Vector3 PointOf(Vector2 cell) const;

    // Whether the point is that far from every prop, and from every block and wall as well.
    bool IsClearOfProps(const Vector3& point, float room) const;
    bool IsClear(const Vector3& point, float room) const;
    // Whether the player can walk it without running into anything.
    bool IsClearLine(const Vector3& from, const Vector3& to) const;

private:
    void ChartBlocks();
    void ChartProps();
    Vector2Int Nearest(const Vector3& point) const;

    Vector2Int size;
    std::vector<Cell> cells;
};

} // namespace Borvale::Playthrough
