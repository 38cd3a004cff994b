#pragma once

#include "engine/base/Ref.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Button;
}

namespace Borvale {

// Opens and closes the sheet that a canvas shows while the player stands on a spot.
class Sheet : public Tracked {
public:
    // Always with the same three. The animator has the bool "isShow", without which it goes to the state "Hide".
    void Open(GameObject& root, Animator& rootAnimator, Button& closeButton);
    void Close();
    // False from the moment it starts to close, so that a player who steps straight back opens it again.
    bool IsOpen() const { return isOpen; }

private:
    Ref<Animator> animator; // from the first opening on
    bool isOpen = false;
};

} // namespace Borvale
