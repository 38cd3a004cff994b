/*
 * Keeps rosters of canvases and layouts, and draws the screen's canvases whenever the overlay is
 * drawn. DrawingOrder sorts by a key of space, sorting order and place in the tree; the overlay
 * then skips the canvases in the world.
 */
#include "engine/ui/UserInterface.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

// Canvases of one sorting order follow the scene's tree, not the order in which they happened to be shown.
std::vector<size_t> PlaceInTree(const Transform& transform) {
    const Transform* parent = transform.Parent();
    // A root adds nothing, so the third child of a root's first child has the place {0, 2}. A
    // parent's place is the beginning of its children's, which sorts it before them.
    if (!parent) return {};
    std::vector<size_t> place = PlaceInTree(*parent);
    const auto& siblings = parent->gameObject->Children();
    place.push_back(std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& each) { return each->transform == &transform; }) -
                    siblings.begin());
    return place;
}

} // namespace

UserInterface::UserInterface() : overlay(std::make_unique<Painter>(Painter::Space::Screen)) {
    Graphics::OnDrawOverlay().Subscribe(this, [this](DrawList& calls) {
        // Layout comes first, so that the canvases are painted with the rectangles of this frame.
        UpdateLayout();
        overlay->Begin();
        for (const Canvas* canvas : DrawingOrder())
            if (canvas->Root().mode != Canvas::Mode::World) overlay->PaintCanvas(*canvas);
        overlay->Finish(calls);
        if (overlay->CoversScreen()) Graphics::CoverScreen();
    });
}

UserInterface::~UserInterface() = default;

std::vector<Canvas*> UserInterface::DrawingOrder() {
    // False sorts before true, which puts the world behind the screen. A multimap keeps canvases
    // whose keys are equal, as those on two roots can be.
    std::multimap<std::tuple<bool, int, std::vector<size_t>>, Canvas*> sorted;
    Current().canvases.ForEach([&](Canvas& canvas) {
        if (!canvas.IsSortedAlone()) return;
        const bool isOnScreen = canvas.Root().mode != Canvas::Mode::World;
        sorted.emplace(std::tuple(isOnScreen, canvas.sortingOrder, PlaceInTree(*canvas.transform)), &canvas);
    });
    std::vector<Canvas*> order;
    order.reserve(sorted.size());
    for (const auto& [key, canvas] : sorted) order.push_back(canvas);
    return order;
}

void UserInterface::FitCanvases() {
    canvases.ForEach([](Canvas& canvas) { Guarded([&] { canvas.Refit(); }); });
}

void UserInterface::UpdateLayout() {
    layouts.ForEach([](LayoutController& layout) { Guarded([&] { layout.RebuildIfDue(); }); });
}

} // namespace Engine
