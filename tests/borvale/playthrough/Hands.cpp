/*
 * Turns the player's intentions into touches of a single finger. Steering keeps the finger down
 * from one frame to the next, with stickOrigin set meanwhile, and a tap lifts it before touching
 * elsewhere. Steer leaves the frames after the first touch to its caller, while taps and lifts
 * step the game themselves.
 */
#include "borvale/playthrough/Hands.h"

#include "borvale/support/Stick.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Borvale::Playthrough {
namespace {

Rect AreaOf(const Selectable& control) {
    return RectTransform::Of(*control.gameObject).ScreenRect();
}

// A place where no panel takes the touch. There is none while a window is on its way out.
std::optional<Vector2> FreePoint() {
    for (const Vector2& share : {Vector2(0.5f, 0.3f), Vector2(0.5f, 0.55f), Vector2(0.2f, 0.6f)})
        if (const Vector2 point = Vector2(Screen::Size()) * share; !EventSystem::ObjectAt(point)) return point;
    return {};
}

} // namespace

void Hands::Steer(const Vector3& direction) {
    if (!stickOrigin) {
        stickOrigin = FreePoint();
        if (!stickOrigin) return;
        sitting.Device().Down(*stickOrigin);
        // The press gets a frame of its own before the drag, which is measured from this origin.
        sitting.Step();
    }
    sitting.Device().Move(*stickOrigin + StickDragFor(direction));
}

void Hands::Lift() {
    // Without a held stick this does nothing, so it may be called at any time.
    if (!std::exchange(stickOrigin, {})) return;
    sitting.Device().Up();
    sitting.Step();
}

bool Hands::CanTap(const Selectable& control) {
    if (!control.gameObject->IsActiveInHierarchy() || !control.IsEnabled() || !control.IsInteractable()) return false;
    const Vector2 point = AreaOf(control).Center();
    const GameObject* hit = Rect{{}, Screen::Size()}.Contains(point) ? EventSystem::ObjectAt(point) : nullptr;
    // The touch may hit a child of the control, such as its label, so the nearest Selectable above
    // it is compared.
    return hit && hit->GetComponentInParent<Selectable>() == &control;
}

bool Hands::Tap(const Selectable& control) {
    if (!CanTap(control)) return false;
    TapAt(AreaOf(control).Center());
    return true;
}

void Hands::Slide(const Slider& slider, float value) {
    const Rect area = AreaOf(slider);
    // Keeps one pixel inside the edges: on a slider from 100 to 300, a value of 0 touches 101 and
    // 0.5 touches 200.
    if (CanTap(slider)) TapAt({Lerp(area.min.x + 1, area.max.x - 1, value), area.Center().y});
}

void Hands::TapAt(Vector2 point) {
    Lift();
    sitting.Device().Down(point);
    sitting.Step();
    sitting.Device().Up();
    sitting.Step();
}

} // namespace Borvale::Playthrough
