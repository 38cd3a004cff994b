/*
 * Turns presses of the zoom button into a one-second tween of the camera distance. It announces
 * each new distance through the hub and does not touch the camera itself. OnUpdate steps the tween
 * held in currentZoomIE.
 */
#include "borvale/hud/ZoomInOutSystem.h"

#include "borvale/hud/ZoomInOutCanvas.h"
#include "engine/ui/Button.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"

namespace Borvale {
namespace {

constexpr float ZoomedDistanceFactor = 1.75f;
constexpr float ZoomSeconds = 1;

} // namespace

void ZoomInOutSystem::SetupEvents() {
    gameEvent->onPreloadedGame.Subscribe(this, &ZoomInOutSystem::OnPreloadedGame);
    gameEvent->onChangePlayable.Subscribe(
        this, [this](bool isPlayable) { canvas1->zoomInOutButton->SetInteractable(isPlayable); });
}

void ZoomInOutSystem::OnPreloadedGame() {
    canvas1->zoomInOutButton->onClick.Subscribe(this, &ZoomInOutSystem::ToggleZoom);
    canvas1->SetZoomed(isZoomed);
    currentSetCameraDistance = Resources().cameraDistanceBase;
}

void ZoomInOutSystem::ToggleZoom() {
    if (!gameStat->playable) return;
    isZoomed = !isZoomed;
    canvas1->SetZoomed(isZoomed);

    // Starts from the distance reached so far, so a press in mid-zoom turns back without a jump.
    // With a base of 10, zooming out heads for 17.5; a press at 14 eases from 14 to 10. The new
    // tween takes the old one's place, which is then no longer stepped.
    const float start = currentSetCameraDistance;
    const float end = Resources().cameraDistanceBase * (isZoomed ? ZoomedDistanceFactor : 1);
    currentZoomIE = TweenSystem::Tween(ZoomSeconds, [this, start, end](float progress) {
        currentSetCameraDistance = Lerp(start, end, Ease().easeInOut.Evaluate(progress));
        gameEvent->onChangeCameraDistance(currentSetCameraDistance);
    });
}

} // namespace Borvale
