#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

// Passes the state of the toggle on its object to an animator's bool "IsOn".
class IsOnHandler : public Component {
public:
    void OnValueChanged(bool isOn) const {
        if (animator) animator->SetBool("IsOn", isOn);
    }

    Ref<Animator> animator;

    REFLECT(IsOnHandler, Component, animator)

private:
    void Awake() override {
        gameObject->RequireComponent<Toggle>().onValueChanged.Subscribe(this, &IsOnHandler::OnValueChanged);
    }
};

} // namespace Borvale
