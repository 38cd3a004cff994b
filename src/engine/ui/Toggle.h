#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

// A control that a click switches on and off.
class Toggle final : public Selectable {
public:
    bool IsOn() const { return isOn; }
    // A change raises onValueChanged, as a click does.
    void SetIsOn(bool value);

    void OnPointerClick(const Pointer& pointer) override;

    // Both optional: active only in that state.
    Ref<GameObject> onView;
    Ref<GameObject> offView;

    Event<bool> onValueChanged;

    REFLECT(Toggle, Selectable, isOn, onView, offView)

private:
    void OnEnable() override;
    void OnFieldsChanged() override;
    void ShowValue();

    bool isOn = false;
};

} // namespace Engine
