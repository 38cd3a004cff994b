#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

// A control that is clicked.
class Button : public Selectable {
public:
    void OnPointerClick(const Pointer&) override {
        if (IsInteractable()) onClick();
    }

    Event<> onClick;

    REFLECT(Button, Selectable)
};

} // namespace Engine
