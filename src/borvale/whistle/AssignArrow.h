#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// An arrow that grows in when it is enabled, and then bobs.
class AssignArrow : public Component {
public:
    static constexpr float SHOW_DURATION = 0.15f;

    // Shrinks it away and destroys its object. Later calls do nothing.
    void HideAndDestroyUI();

    Ref<RectTransform> arrow;
    AnimationCurve curve; // the arrow's height over one second

    REFLECT(AssignArrow, Component, arrow, curve)

private:
    void OnEnable() override;
    void Update() override;
    Routine Scale(float from, float to);
    Routine HideAndDestroy();

    float curveTime = 0;
    bool isDestroying = false;
};

} // namespace Borvale
