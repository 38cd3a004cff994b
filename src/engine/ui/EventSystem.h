#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/ui/Pointer.h"

#include <map>

namespace Engine {

class GameObject;
struct Touch;

// Turns touches into presses, clicks and drags of UI elements, each finger by itself.
class EventSystem : public Service<EventSystem> {
public:
    // The frontmost object there whose graphic takes the pointer; null when there is none.
    static GameObject* ObjectAt(Vector2 screenPoint);
    // False for a finger that is not among this frame's touches. -1 is the mouse.
    static bool IsPointerOverUI(int fingerId = -1);
    // The object whose handler took the latest press or release; null after a press on anything else.
    static GameObject* Selected() { return Current().selected.Get(); }

    void Update();

private:
    struct Contact {
        Pointer pointer;
        Ref<GameObject> pressed;
        Ref<GameObject> dragged;
        bool isDragging = false;
    };

    // True even if the press has since taken away what it hit.
    bool BeganOverUI(const Touch& touch) const;
    void Begin(const Touch& touch);
    void Move(Contact& contact, Vector2 position);
    void End(Contact& contact, bool mayClick);
    void Release(Contact& contact);

    std::map<int, Contact> contacts; // of the fingers that went down on the UI
    Ref<GameObject> selected;
};

} // namespace Engine
