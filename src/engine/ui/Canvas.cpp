/*
 * Finds the outermost canvas of a tree, derives the scale from it and refits the canvas when the
 * screen or its own mode changes. Enabling registers it with UserInterface and refits it at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UserInterface.h"
#include "engine/ui/WorldCanvasRenderer.h"

namespace Engine {

float Canvas::ScaleFactor() const {
    if (Root().mode != Mode::Overlay) return 1;
    const Vector2 ratio = Vector2(Screen::Size()) / ReferenceSize;
    // The smaller ratio keeps both axes at or above the reference: 540 x 1920 pixels give min(0.5,
    // 1) = 0.5, so 1080 x 3840 units.
    return std::min(ratio.x, ratio.y);
}

const Canvas& Canvas::Root() const {
    // A world canvas is its own root even when nested, which also ends the recursion from canvases
    // inside it.
    const Transform* parent = mode == Mode::World ? nullptr : transform->Parent();
    const auto* outer = parent ? parent->gameObject->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

bool Canvas::IsShownWithParent(const GameObject& object) {
    if (!object.IsActiveSelf()) return false;
    const auto* canvas = object.GetComponent<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->IsSortedAlone());
}

void Canvas::Refit() {
    if (fittedScreen == Screen::Size() && fittedMode == mode) return;
    fittedScreen = Screen::Size();
    fittedMode = mode;
    RectTransform::Of(*gameObject).Place();
    // The order is copied only when the renderer is added; an existing renderer is left as it is.
    if (Root().mode == Mode::World && IsSortedAlone() && !gameObject->GetComponent<WorldCanvasRenderer>())
        gameObject->AddComponent<WorldCanvasRenderer>().sortingOrder = sortingOrder;
}

void Canvas::OnEnable() {
    UserInterface::Current().canvases.Add(*this);
    Refit();
}

void Canvas::OnDisable() {
    UserInterface::Current().canvases.Remove(*this);
}

} // namespace Engine
