#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::Ingame {

// Has followers chase their leader at the leader's own speed. A free follower joins the leader whose trigger touches
// it; other systems take followers away with onLostFollower and hand them back with onStartFollow.
class FollowSystem : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float FOLLOWER_DEST_UPDATE_INTERVAL = 0.2f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Entity& entity);
    void OnRemovedEntity(Entity& entity);
    void Recruit(Entity& leaderEntity, Collider& other);
    void StartFollow(LeaderComponent& leader, FollowerComponent& follower);
    void OnLostFollower(LeaderComponent& leader, const std::vector<FollowerComponent*>& lostFollowers);
};

} // namespace Venmora::Ingame
