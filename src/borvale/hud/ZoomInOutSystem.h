#pragma once

#include "engine/base/Task.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"
#include "venmora/ecs/system/Phases.h"

namespace Borvale {

// Eases the camera out to a wider view and back in, at the press of a button.
class ZoomInOutSystem : public AGameSystem, public ISystemUseUI<ZoomInOutCanvas>, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float) override { currentZoomIE.Step(); }

private:
    void OnPreloadedGame();
    void ToggleZoom();

    bool isZoomed = false; // out
    float currentSetCameraDistance = 0;
    Routine currentZoomIE;
};

} // namespace Borvale
