#pragma once

#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Venmora::Core {
class TouchUtility;
}

namespace Venmora::Ingame {

// Shows a stick where a touch begins, with a knob that follows the finger, whether or not the game is playable.
class VirtualPadSystem : public AGameSystem, public ISystemUseUI<VirtualPadUI> {
public:
    explicit VirtualPadSystem(TouchUtility& touchUtility);

private:
    void ShowVirtualPad(Vector3 position);
    void MoveVirtualPad(Vector3 position);
    void HideVirtualPad(Vector3 position);
};

} // namespace Venmora::Ingame
