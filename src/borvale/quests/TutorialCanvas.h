#pragma once

#include "venmora/ecs/system/AGameCanvas.h"

namespace Borvale {

// The hint that a swipe moves the player. Its animator is on its own object.
class TutorialCanvas : public AGameCanvas {
public:
    void ShowUI() const;
    // For good: the object is destroyed once it has faded.
    void HideUI();

private:
    Routine DestroyLater() const;
};

} // namespace Borvale
