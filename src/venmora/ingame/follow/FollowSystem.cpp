/*
 * Keeps the link between leader and follower, which is stored on both sides: the follower's
 * currentLeader and the leader's followers list. Trigger contact or an event makes the link in
 * StartFollow, and OnLostFollower undoes it. In between, the update copies the leader's speed to
 * the agent and now and then renews its destination.
 */
#include "venmora/ingame/follow/FollowSystem.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"

namespace Venmora::Ingame {

namespace {

constexpr float OffScreenSpeedFactor = 3; // lets stragglers catch up while nobody sees them

// The agent stays enabled, for whoever steers it next.
void EndFollow(FollowerComponent& follower) {
    follower.currentLeader = nullptr;
    NavMeshAgent& agent = *follower.navMeshAgent;
    // Its own position as destination halts the agent, which would otherwise walk on to the last
    // point it was given.
    if (agent.IsEnabled()) agent.SetDestination(follower.owner->transform->Position());
}

void OnUpdateFollower(FollowerGroup& group, float deltaTime) {
    FollowerComponent& follower = *group.data1;
    NavMeshAgent& agent = *follower.navMeshAgent;
    // Worked out before the early return, so it stays current for a follower without a leader too.
    // A speed of zero must not reach the division.
    group.data2->currentSpeedNormalized = agent.speed == 0 ? 0 : SqrLength(agent.Velocity()) / agent.speed;
    if (!follower.currentLeader || !agent.IsEnabled()) return;

    const Entity& leader = *follower.currentLeader->owner;
    // Set anew from the leader each frame, so buffs on the leader carry over and the factor below
    // does not pile up: a speed of 4 is 12 on every hidden frame, not 36 on the second.
    agent.speed = leader.Get<MoveComponent>().moveSpeed.finalValue();
    if (follower.rendererOne && !follower.rendererOne->IsVisible()) agent.speed *= OffScreenSpeedFactor;

    follower.updateDestCounter += deltaTime;
    if (follower.updateDestCounter < FollowSystem::FOLLOWER_DEST_UPDATE_INTERVAL) return;
    // Time beyond the interval is dropped: with frames of 0.06 s the fourth reaches 0.24, sets the
    // destination and counts from 0 again.
    follower.updateDestCounter = 0;
    agent.SetDestination(leader.transform->Position());
}

} // namespace

void FollowSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &FollowSystem::OnSpawnedEntity);
    gameEvent->onRemovedEntity.Subscribe(this, &FollowSystem::OnRemovedEntity);
    gameEvent->onStartFollow.Subscribe(this, &FollowSystem::StartFollow);
    gameEvent->onLostFollower.Subscribe(this, &FollowSystem::OnLostFollower);
}

void FollowSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<FollowerGroup>(OnUpdateFollower, deltaTime);
}

void FollowSystem::OnSpawnedEntity(Entity& entity) {
    // An entity with both components is wired as a leader only.
    if (auto* leader = entity.GetComponent<LeaderComponent>()) {
        if (leader->triggerEnterHandler->Claim(entity))
            leader->triggerEnterHandler->onTriggerEnter.Subscribe(this, &FollowSystem::Recruit);
        if (leader->triggerExitHandler) leader->triggerExitHandler->Claim(entity);
    } else if (auto* follower = entity.GetComponent<FollowerComponent>()) {
        follower->triggerEnterHandler->Claim(entity);
        if (follower->triggerExitHandler) follower->triggerExitHandler->Claim(entity);
    }
}

void FollowSystem::OnRemovedEntity(Entity& entity) {
    auto* follower = entity.GetComponent<FollowerComponent>();
    if (!follower || !follower->currentLeader) return;
    // Disabled first, so that EndFollow sets no destination on the agent of an entity that is
    // going away.
    follower->navMeshAgent->SetEnabled(false);
    OnLostFollower(*follower->currentLeader, {follower});
}

void FollowSystem::Recruit(Entity& leaderEntity, Collider& other) {
    auto& leader = leaderEntity.Get<LeaderComponent>();
    auto* follower = ComponentBehind<FollowerComponent>(other);
    // A follower that already has this leader is passed over, so touching it again does not
    // announce it again.
    if (follower && follower->currentLeader != &leader) StartFollow(leader, *follower);
}

void FollowSystem::StartFollow(LeaderComponent& leader, FollowerComponent& follower) {
    follower.currentLeader = &leader;
    follower.navMeshAgent->SetEnabled(true);
    leader.followers.Add(&follower);
    // Announced last, when both sides of the link are in place for the listeners.
    gameEvent->cbFollowerFounded(leader, follower);
}

void FollowSystem::OnLostFollower(LeaderComponent& leader, const std::vector<FollowerComponent*>& lostFollowers) {
    // The removal comes last, because the list may be the leader's own.
    for (FollowerComponent* follower : lostFollowers)
        if (follower) EndFollow(*follower);
    leader.followers.Remove(lostFollowers);
}

} // namespace Venmora::Ingame
