#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::Ingame {

// Receives the animation event "OnHarvest", the moment in which a swing lands. It sits on the animator's object.
class HarvestAnimationHandler : public Component {
public:
    void OnHarvest() {
        if (harvester) callback(*harvester);
    }

    Event<HarvesterComponent&> callback;
    HarvesterComponent* harvester = nullptr;

    REFLECT(HarvestAnimationHandler, Component, OnHarvest)
};

} // namespace Venmora::Ingame
