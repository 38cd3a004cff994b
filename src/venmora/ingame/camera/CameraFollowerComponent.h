#pragma once

#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::Ingame {

// Something that the camera can be bound to. Both fields are empty on all but the entity it follows.
struct CameraFollowerComponent : IComponent {
    Ref<Camera> followCamera;
    Ref<Transform> followCameraTransform;
};

struct CameraFollowerGroup : ComponentGroup<CameraFollowerGroup, CameraFollowerComponent> {};

} // namespace Venmora::Ingame
