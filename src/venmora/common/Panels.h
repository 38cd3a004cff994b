#pragma once

// A panel is an object that animates in when it is activated, and out in a state of its animator that reports its end.
// Reactivate shows one, even if it was still on its way out.

#include "engine/animation/AnimatorName.h"
#include "venmora/common/GameObjectExtensions.h"

#include <functional>

namespace Engine {
class Animator;
}

namespace Venmora::Common {

constexpr AnimatorName HideState = "Hide";

// From now on, whenever the state ends. `onHidden` is called afterwards.
void DeactivateWhenHidden(Animator& animator, GameObject& panel, std::function<void()> onHidden = {},
                          AnimatorName state = HideState);

// Sends it on its way out. One that nobody can see is deactivated at once.
void HidePanel(Animator& animator, GameObject& panel);

} // namespace Venmora::Common
