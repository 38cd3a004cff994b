#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

// A value from 0 to 1, shown from left to right. Without a graphic that takes the pointer it is a progress bar.
class Slider final : public Selectable, public IDragHandler {
public:
    float Value() const { return value; }
    // Clamps. A change raises onValueChanged, as a drag does.
    void SetValue(float newValue);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    // Both optional. Each runs the width of its parent; the fill is inactive at 0.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;

    Event<float> onValueChanged;

    REFLECT(Slider, Selectable, value, fill, handle)

private:
    void OnEnable() override;
    void OnFieldsChanged() override;
    void ShowValue();

    float value = 0;
};

} // namespace Engine
