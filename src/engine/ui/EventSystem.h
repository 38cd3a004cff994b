#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/ui/Pointer.h"

#include <vector>

namespace Engine {

class GameObject;

// Turns touches into presses, clicks and drags of UI elements, each finger by itself.
class EventSystem : public Service<EventSystem> {
public:
    // The frontmost object there whose graphic takes the pointer; null when there is none.
    static GameObject* ObjectAt(Vector2 screenPoint);
    // False for a finger that is not among this frame's touches. -1 stands for the mouse, which is the first touch.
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

    void Begin(int fingerId, Vector2 position);
    void Move(Contact& contact, Vector2 position);
    void End(int fingerId, bool mayClick);
    void Release(Contact& contact);

    std::vector<Contact> contacts;
    Ref<GameObject> selected;
};

} // namespace Engine
