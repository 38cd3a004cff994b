#pragma once

#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// A tool in someone's hand.
class MiningToolView : public Component {
public:
    Ref<ParticleSystem> vFXHitDebrisPlayer; // plays whenever its object is activated

    REFLECT(MiningToolView, Component, vFXHitDebrisPlayer)
};

} // namespace Borvale
