/*
 * Draws the touch stick from the same kind of touch events that steer the player, but moves nobody
 * itself. The root is placed where the touch begins and stays there as the origin from which the
 * knob's drag is measured.
 */
#include "venmora/ingame/movement/VirtualPadSystem.h"

#include "engine/ui/RectTransform.h"
#include "venmora/core/touch/TouchUtility.h"
#include "venmora/ingame/movement/VirtualPadUI.h"

namespace Venmora::Ingame {

VirtualPadSystem::VirtualPadSystem(TouchUtility& touchUtility) {
    TouchUtilityModel& touch = *touchUtility.model;
    touch.onOneTouchBegin.Subscribe(this, &VirtualPadSystem::ShowVirtualPad);
    touch.onOneTouchMove.Subscribe(this, &VirtualPadSystem::MoveVirtualPad);
    touch.onOneTouchEnded.Subscribe(this, &VirtualPadSystem::HideVirtualPad);
    touch.onOneTouchCanceled.Subscribe(this, &VirtualPadSystem::HideVirtualPad);
}

void VirtualPadSystem::ShowVirtualPad(Vector3 position) {
    canvas1->virtualPadRoot->SetActive(true);
    canvas1->virtualPadRoot->transform->SetPosition(position);
}

void VirtualPadSystem::MoveVirtualPad(Vector3 position) {
    const Transform& root = *canvas1->virtualPadRoot->transform;
    const Vector3 drag = position - root.Position();
    const float reach = canvas1->radius * root.Scale().x;
    // With a radius of 100 and a scale of 0.5 the reach is 50: a drag of 30 keeps the knob under
    // the finger, one of 80 leaves it 50 from the centre.
    canvas1->padObject->SetPosition(root.Position() + Normalized(drag) * std::min(glm::length(drag), reach));
}

void VirtualPadSystem::HideVirtualPad(Vector3) {
    // Centred now, because showing the stick again does not place the knob.
    canvas1->padObject->SetAnchoredPosition({});
    canvas1->virtualPadRoot->SetActive(false);
}

} // namespace Venmora::Ingame
