#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

// Places the rectangles of its active children, in their order.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    Vector2 padding; // at the sides, and at the top and bottom
    Alignment alignment = Alignment::Center;

    REFLECT(LayoutGroup, LayoutController, padding, alignment)

protected:
    std::vector<RectTransform*> Members() const;
    // Where content of that length begins, from the left or the bottom.
    float Origin(int axis, float length) const;
    float InnerLength(int axis) const;
};

// A single row or column. Children keep their own sizes; a ContentSizeFitter makes one follow its content.
class LinearLayoutGroup : public LayoutGroup {
public:
    float PreferredLength(int axis) const override;

    float spacing = 0;
    bool stretchChildren = false; // to the group's whole breadth

    REFLECT(LinearLayoutGroup, LayoutGroup, spacing, stretchChildren)

private:
    virtual int MainAxis() const = 0;
    void ArrangeChildren(int axis) override;
};

// From left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
    int MainAxis() const override { return 0; }
};

// From the top down.
class VerticalLayoutGroup final : public LinearLayoutGroup {
    int MainAxis() const override { return 1; }
};

// Cells of one size, filled row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    float PreferredLength(int axis) const override;

    Vector2 cellSize{100};
    Vector2 spacing;
    int columns = 0; // 0 for as many as fit

    REFLECT(GridLayoutGroup, LayoutGroup, cellSize, spacing, columns)

private:
    void ArrangeChildren(int axis) override;
    // Columns and rows in use.
    Vector2Int CellCounts() const;
};

} // namespace Engine
