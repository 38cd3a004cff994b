/*
 * Measures and places child rectangles in rows, columns and grids. PreferredLength includes the
 * padding on both sides, while Origin expects the bare content length, so the arranging code
 * subtracts the padding in between. Sizes of children in a row or column come from
 * ContentSizeFitter::FittedLength, so that they are right even before the children are laid out.
 */
#include "engine/ui/LayoutGroups.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const auto& child : gameObject->Children()) {
        auto* rectangle = child->GetComponent<RectTransform>();
        if (rectangle && child->IsActiveSelf() && !child->GetComponent<IgnoreLayout>()) members.push_back(rectangle);
    }
    return members;
}

// With 300 units inside and content of 100, centred content starts 100 past the padding. Content
// that is too long makes the spare room negative and sticks out according to the alignment.
float LayoutGroup::Origin(int axis, float length) const {
    const float spare = InnerLength(axis) - length;
    return RectTransform::Of(*gameObject).LocalRect().min[axis] + padding[axis] + spare * FractionsOf(alignment)[axis];
}

float LayoutGroup::InnerLength(int axis) const {
    return RectTransform::Of(*gameObject).Size()[axis] - 2 * padding[axis];
}

float LinearLayoutGroup::PreferredLength(int axis) const {
    float total = 0;
    float gap = 0;
    for (const RectTransform* member : Members()) {
        const float length = ContentSizeFitter::FittedLength(*member, axis);
        // The gap is 0 before the first member and the spacing from then on: three members of 100
        // with a spacing of 10 make 320. Across the main axis the longest member counts.
        total = axis == MainAxis() ? total + std::exchange(gap, spacing) + length : std::max(total, length);
    }
    return total + 2 * padding[axis];
}

void LinearLayoutGroup::ArrangeChildren(int axis) {
    std::vector<RectTransform*> members = Members();
    if (axis != MainAxis()) {
        for (RectTransform* member : members) {
            const float length = stretchChildren ? InnerLength(axis) : ContentSizeFitter::FittedLength(*member, axis);
            member->SetSpan(axis, Origin(axis, length), length);
        }
        return;
    }

    // Spans are laid from the bottom up, so the last child goes first to leave the first one on
    // top.
    if (axis == 1) std::reverse(members.begin(), members.end());
    float next = Origin(axis, PreferredLength(axis) - 2 * padding[axis]);
    for (RectTransform* member : members) {
        const float length = ContentSizeFitter::FittedLength(*member, axis);
        member->SetSpan(axis, next, length);
        next += length + spacing;
    }
}

float GridLayoutGroup::PreferredLength(int axis) const {
    // A gap follows each cell but the last. With no members the height would be minus one spacing,
    // hence the limit at 0.
    const Vector2 content = Vector2(CellCounts()) * (cellSize + spacing) - spacing;
    return std::max(content[axis], 0.0f) + 2 * padding[axis];
}

void GridLayoutGroup::ArrangeChildren(int axis) {
    const Vector2Int counts = CellCounts();
    const float origin = Origin(axis, PreferredLength(axis) - 2 * padding[axis]);
    int index = 0;
    for (RectTransform* member : Members()) {
        const auto [row, column] = std::div(index++, counts.x);
        // Rows count from the top but offsets from the bottom, so row 0 gets the largest offset.
        const Vector2 offset = Vector2(column, counts.y - 1 - row) * (cellSize + spacing);
        member->SetSpan(axis, origin + offset[axis], cellSize[axis]);
    }
}

// Three cells of 100 with a spacing of 10 need 320; at that width (320 + 10 + 0.5) / 110 gives 3.
// The lower limit of 1 on the divisor avoids dividing by zero.
Vector2Int GridLayoutGroup::CellCounts() const {
    // Half a unit of slack, so that rounding never costs a column.
    const auto fitting = static_cast<int>((InnerLength(0) + spacing.x + 0.5f) / std::max(cellSize.x + spacing.x, 1.0f));
    const auto count = static_cast<int>(Members().size());
    // At least one column, even when empty or too narrow, since the next line divides by it. Seven
    // members in three columns give (7 + 2) / 3 = 3 rows.
    const int across = std::max(std::min(columns > 0 ? columns : fitting, count), 1);
    return {across, (count + across - 1) / across};
}

} // namespace Engine
