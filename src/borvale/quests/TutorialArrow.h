#pragma once

#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class MeshRenderer;
}

namespace Borvale {

// An arrow in the world. Its mesh is one unit long along +z, and is stretched to reach the target.
class TutorialArrow : public Component {
public:
    static constexpr float TRANSITION_DURATION = 0.5f;
    static constexpr std::string_view COLOR = "_Color";

    const Ref<Transform>& Target() const { return target; }
    // Activates it and fades it in.
    void StartAiming(Transform& newTarget);
    // Fades it out and deactivates it.
    void StopAiming();

    Ref<MeshRenderer> mr;

    REFLECT(TutorialArrow, Component, mr)

private:
    void Awake() override;
    void LateUpdate() override;

    Routine FadeIn() const;
    Routine FadeOut() const;
    void ShowFade(float seconds) const;

    Ref<Transform> target;
    float initialColorAlpha = 1;
    TaskHandle corVisible;
};

} // namespace Borvale
