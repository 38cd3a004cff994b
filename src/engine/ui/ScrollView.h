#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class RectTransform;

// Lets a finger drag and flick content that is larger than its own rectangle. Content that is out of bounds springs
// back; content that is too small rests at the top left. It needs a Mask and a graphic that takes the pointer.
class ScrollView final : public Component, public IDragHandler {
public:
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    Ref<RectTransform> content; // a child
    bool horizontal = false;
    bool vertical = true;

    REFLECT(ScrollView, Component, content, horizontal, vertical)

private:
    void OnDisable() override;
    void LateUpdate() override;
    Vector2 FreeAxes() const { return {horizontal, vertical}; }
    // The move that would bring the content back in bounds from that anchored position.
    Vector2 Overshoot(Vector2 position) const;

    bool isDragging = false;
    Vector2 grabOffset;
    Vector2 lastPosition;
    Vector2 velocity;
};

} // namespace Engine
