#pragma once

#include "venmora/ingame/follow/LeaderComponent.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"
#include "venmora/ingame/human/HumanComponent.h"
#include "venmora/ingame/movement/PlayerInputCompoennt.h"

namespace Venmora::Ingame {

// Its first member is the player. Whoever follows data2 includes CameraFollowerComponent.h, since the camera's folder
// builds on this one.
struct PlayerGroup : ComponentGroup<PlayerGroup, PlayerInputCompoennt, CameraFollowerComponent, HumanComponent,
                                    MoveComponent, LeaderComponent, HarvesterComponent> {};

} // namespace Venmora::Ingame
