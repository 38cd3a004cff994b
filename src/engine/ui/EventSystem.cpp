/*
 * Turns each frame's touches into press, click and drag messages for handler components. A new
 * touch is hit-tested front to back through the canvases, and the nearest press and drag handlers
 * at or above the hit object are kept in a contact under the finger's id. Later frames move that
 * contact and finally end and erase it, so a gesture stays with the objects it began on. The
 * selected object is shared by all fingers and follows the latest press or release.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UserInterface.h"

namespace Engine {
namespace {

// How far a finger may stray before it drags, as a fraction of the screen's height.
constexpr float DragThreshold = 0.012f;

// A disabled group has no effect here, so the pointer is stopped as if the group were absent.
bool LetsPointerThrough(const GameObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return group && group->IsEnabled() && !group->blocksPointer;
}

// Looks only above the transform, because FindTarget checks the object itself. A canvas nested
// under a passive group is started on directly by ObjectAt, so its ancestors have to be asked
// here.
bool IsBelowPassiveGroup(const Transform& transform) {
    const Transform* parent = transform.Parent();
    return parent && (LetsPointerThrough(*parent->gameObject) || IsBelowPassiveGroup(*parent));
}

// A passive group or a missed mask rules out the whole subtree, not just the object. Children come
// before their parent and the last child first, so that the frontmost hit wins.
GameObject* FindTarget(GameObject& object, Vector2 point) {
    if (LetsPointerThrough(object)) return nullptr;
    const auto* mask = object.GetComponent<Mask>();
    if (mask && mask->IsEnabled() && !mask->Contains(point)) return nullptr;

    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
        if (GameObject* found = Canvas::IsShownWithParent(**child) ? FindTarget(**child, point) : nullptr) return found;

    bool isHit = false;
    object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
        isHit |= graphic.takesPointer && graphic.IsRunning() && graphic.Rectangle().ContainsScreenPoint(point);
    });
    return isHit ? &object : nullptr;
}

// Visits the running handlers of an object, which may be null.
template <class Handler, class Visit>
void ForEachHandler(const GameObject* object, Visit visit) {
    if (!object) return;
    object->ForEachComponent<Component>([&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsRunning()) visit(*handler);
    });
}

// Each handler runs in its own Guarded call, and a reference that has become null sends nothing.
template <class Handler>
void Send(const Ref<GameObject>& object, void (Handler::*message)(const Pointer&), const Pointer& pointer) {
    ForEachHandler<Handler>(object.Get(), [&](Handler& handler) { Guarded([&] { (handler.*message)(pointer); }); });
}

// The object itself or the nearest one above that has a running handler; null when there is none.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
    bool isFound = false;
    ForEachHandler<Handler>(object, [&](Handler&) { isFound = true; });
    if (isFound || !object) return object;
    const Transform* parent = object->transform->Parent();
    return parent ? FindHandler<Handler>(parent->gameObject) : nullptr;
}

} // namespace

GameObject* EventSystem::ObjectAt(Vector2 screenPoint) {
    // Rectangles must be up to date before they are tested, or a press could hit where something
    // used to be.
    UserInterface::Current().UpdateLayout();
    const std::vector<Canvas*> order = UserInterface::DrawingOrder();
    for (auto canvas = order.rbegin(); canvas != order.rend(); ++canvas) {
        if (IsBelowPassiveGroup(*(*canvas)->transform)) continue;
        if (GameObject* found = FindTarget(*(*canvas)->gameObject, screenPoint)) return found;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    for (const Touch& touch : Input::Pointers())
        if (touch.fingerId == fingerId) return Current().BeganOverUI(touch) || ObjectAt(touch.position);
    return false;
}

void EventSystem::Update() {
    for (const Touch& touch : Input::Pointers()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        const auto contact = contacts.find(touch.fingerId);
        // A finger that went down on nothing has no contact and stays ignored, even if it later
        // slides onto the UI.
        if (contact == contacts.end()) continue;
        Move(contact->second, touch.position);
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        End(contact->second, touch.phase == TouchPhase::Ended);
        contacts.erase(contact);
    }
}

bool EventSystem::BeganOverUI(const Touch& touch) const {
    return touch.phase == TouchPhase::Began && contacts.contains(touch.fingerId);
}

void EventSystem::Begin(const Touch& touch) {
    GameObject* target = ObjectAt(touch.position);
    // Set before the early return, so that a press on empty space clears the selection.
    selected = FindHandler<IPressHandler>(target);
    if (!target) return;
    const Pointer pointer{touch.fingerId, touch.position, touch.position};
    contacts[touch.fingerId] = {pointer, selected, FindHandler<IDragHandler>(target)};
    Send(selected, &IPressHandler::OnPointerDown, pointer);
}

void EventSystem::Move(Contact& contact, Vector2 position) {
    if (std::exchange(contact.pointer.position, position) == position || !contact.dragged) return;
    if (!contact.isDragging) {
        // On a screen 1000 pixels high the finger has to be 12 pixels from where it went down.
        // Once dragging has begun, the distance no longer matters.
        const float threshold = DragThreshold * static_cast<float>(Screen::Size().y);
        if (glm::distance(position, contact.pointer.pressPosition) < threshold) return;
        contact.isDragging = true;
        // When something else takes the drag, as a list does from a button inside it, the pressed
        // object is let go and can no longer be clicked. An object that handles both stays
        // pressed.
        if (contact.pressed != contact.dragged) Release(contact);
        Send(contact.dragged, &IDragHandler::OnBeginDrag, contact.pointer);
    }
    Send(contact.dragged, &IDragHandler::OnDrag, contact.pointer);
}

// The order is up, click, end of drag. The click is decided before Release, which empties
// contact.pressed and whose handlers may change what lies under the finger; hence also the copy of
// the reference.
void EventSystem::End(Contact& contact, bool mayClick) {
    const Ref<GameObject> pressed = contact.pressed;
    const bool isClick =
        mayClick && pressed && pressed == FindHandler<IPressHandler>(ObjectAt(contact.pointer.position));
    Release(contact);
    if (isClick) Send(pressed, &IPressHandler::OnPointerClick, contact.pointer);
    if (contact.isDragging) Send(contact.dragged, &IDragHandler::OnEndDrag, contact.pointer);
}

void EventSystem::Release(Contact& contact) {
    if (!contact.pressed) return;
    selected = std::exchange(contact.pressed, nullptr);
    Send(selected, &IPressHandler::OnPointerUp, contact.pointer);
}

} // namespace Engine
