#pragma once

#include "venmora/ingame/movement/MoveComponent.h"

namespace Venmora::Ingame {

// Walks after a leader over the navigation mesh.
struct FollowerComponent : IComponent {
    Ref<NavMeshAgent> navMeshAgent;
    Ref<Collider> trigger; // what a leader's trigger must touch; off while the follower works
    Ref<TriggerEnterHandler> triggerEnterHandler;
    Ref<TriggerExitHandler> triggerExitHandler; // optional
    Ref<Renderer> rendererOne;                  // optional: tells whether the follower is on screen
    Ref<EntityComponent> currentLeaderEC;       // for authoring only

    float updateDestCounter = 0;              // seconds since its destination was set
    LeaderComponent* currentLeader = nullptr; // null while it is free or at work

    REFLECT(FollowerComponent, IComponent, navMeshAgent, trigger, triggerEnterHandler, triggerExitHandler, rendererOne,
            currentLeaderEC)
};

struct FollowerGroup : ComponentGroup<FollowerGroup, FollowerComponent, MoveComponent> {};

} // namespace Venmora::Ingame
