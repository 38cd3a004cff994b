#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::Core {
class TouchUtility;
}

namespace Venmora::Ingame {

// Steers the player the way the finger has been dragged, as seen through the camera. How far does not matter.
class TopDownPlayerInputSystem : public AGameSystem {
public:
    explicit TopDownPlayerInputSystem(TouchUtility& touchUtility);

private:
    void MoveInputStart(Vector3 position) { touchPos = position; }
    void MoveInput(Vector3 position);
    void MoveInputEnd(Vector3) { SetDirection({}); }
    // Does nothing while the game is not playable.
    void SetDirection(const Vector3& direction);

    Vector3 touchPos; // where the drag began
};

} // namespace Venmora::Ingame
