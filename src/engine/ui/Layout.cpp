/*
 * Redoes layouts that are marked dirty or whose active children have changed. A rebuild starts at
 * the outermost connected layout and walks down its tree once for widths and once for heights. At
 * each object, controllers first resize their own rectangle, then place the children, and only
 * then are the children visited.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UserInterface.h"

namespace Engine {
namespace {

GameObject* ParentOf(const GameObject& object) {
    const Transform* parent = object.transform->Parent();
    return parent ? parent->gameObject : nullptr;
}

} // namespace

// Relies on the order of the enumerators, three to a row from the top: TopRight is 2, row 0 and
// column 2, giving (1, 1); Bottom is 7, giving (0.5, 0).
Vector2 FractionsOf(Alignment alignment) {
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vector2(column, 2 - row) * 0.5f;
}

// Only marks; the work waits for RebuildIfDue. The parent is marked too, because its group
// measures this object.
void LayoutController::Invalidate(const GameObject& object) {
    const auto mark = [](LayoutController& controller) { controller.isDirty = true; };
    object.ForEachComponent<LayoutController>(mark);
    if (const GameObject* parent = ParentOf(object)) parent->ForEachComponent<LayoutController>(mark);
}

// Widths come first because heights can depend on them: a grid's width decides its columns and so
// its rows.
void LayoutController::Rebuild(GameObject& object) {
    Rebuild(object, 0);
    Rebuild(object, 1);
}

void LayoutController::RebuildIfDue() {
    if (!isDirty && !HaveChildrenChanged()) return;
    // What it needs may change what the layouts around it need.
    GameObject* outermost = gameObject;
    // Climbs only while each parent has a controller; a parent without one ends the chain.
    while (ParentOf(*outermost) && ParentOf(*outermost)->GetComponent<LayoutController>())
        outermost = ParentOf(*outermost);
    Rebuild(*outermost);
}

void LayoutController::OnEnable() {
    RectTransform::Of(*gameObject);
    isDirty = true;
    UserInterface::Current().layouts.Add(*this);
}

void LayoutController::OnDisable() {
    UserInterface::Current().layouts.Remove(*this);
}

void LayoutController::Rebuild(GameObject& object, int axis) {
    const auto forEachRunning = [&](auto visit) {
        object.ForEachComponent<LayoutController>([&](LayoutController& controller) {
            if (controller.IsRunning()) visit(controller);
        });
    };
    // All controllers resize before any arranges, since placing children uses the object's own
    // final size.
    forEachRunning([&](LayoutController& controller) { controller.Resize(axis); });
    forEachRunning([&](LayoutController& controller) { controller.ArrangeChildren(axis); });
    for (const auto& child : object.Children())
        if (child->IsActiveSelf()) Rebuild(*child, axis);

    // Remembers the active children in order, for HaveChildrenChanged to compare with.
    forEachRunning([&](LayoutController& controller) {
        controller.isDirty = false;
        controller.arrangedChildren.clear();
        for (const auto& child : object.Children())
            if (child->IsActiveSelf()) controller.arrangedChildren.emplace_back(*child);
    });
}

// Notices children added, removed, switched on or off, or reordered. An extra child is caught in
// the loop, a missing last one by the final count.
bool LayoutController::HaveChildrenChanged() const {
    size_t count = 0;
    for (const auto& child : gameObject->Children())
        if (child->IsActiveSelf() && (count == arrangedChildren.size() || arrangedChildren[count++] != child.get()))
            return true;
    return count != arrangedChildren.size();
}

// Lets a parent measure a child before the child's own fitter has run. Without an enabled fitter
// for that axis, or a source to ask, the present size counts.
float ContentSizeFitter::FittedLength(const RectTransform& rectangle, int axis) {
    const auto* fitter = rectangle.gameObject->GetComponent<ContentSizeFitter>();
    const bool isFitted = fitter && fitter->IsEnabled() && (axis == 0 ? fitter->fitWidth : fitter->fitHeight);
    const auto* source = isFitted ? rectangle.gameObject->GetComponent<ILayoutSource>() : nullptr;
    return source ? std::max(source->PreferredLength(axis), fitter->minSize[axis]) : rectangle.Size()[axis];
}

void ContentSizeFitter::Resize(int axis) {
    RectTransform& rectangle = RectTransform::Of(*gameObject);
    Vector2 size = rectangle.Size();
    size[axis] = FittedLength(rectangle, axis);
    rectangle.SetSize(size);
}

} // namespace Engine
