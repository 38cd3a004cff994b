#pragma once

#include "engine/base/Event.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class SphereCollider;
}

namespace Borvale {

// Advances a mission by one in each frame in which the player has entered its trigger.
class ReachPosChecker : public Component, public ITriggerListener {
public:
    using Progress = Event<const Asset<AMissionDefinition>&, int>;

    void Init(Progress onProgressed, Asset<AMissionDefinition> mission, float radius);
    void OnTriggerEnter(Collider& other) override;

    Ref<SphereCollider> trigger;

    REFLECT(ReachPosChecker, Component, trigger)

private:
    void LateUpdate() override;

    Asset<AMissionDefinition> targetMission;
    Progress onMissionProgressed;
    bool isTriggered = false;
};

} // namespace Borvale
