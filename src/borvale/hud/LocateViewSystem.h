#pragma once

#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/Phases.h"

namespace Borvale {

class BV_ResourceData;
class LocateView;

// Keeps a marker between the player and each target that has asked for one.
class LocateViewSystem : public AGameSystem, public IUpdateSystem {
public:
    explicit LocateViewSystem(const BV_ResourceData& resources);

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    struct LocateTask {
        Ref<LocateViewTarget> target;
        Ref<LocateView> view;
    };

    // The marker is seen at the distances of the range or, without one, while the target is out of view.
    void Show(LocateViewTarget& target, const std::optional<Range<float>>& showRange, float playerDistance);
    // Takes away the target's newest marker, if it has any.
    void Hide(LocateViewTarget& target);

    Template<LocateView> locateViewPrefab;
    std::vector<Ref<LocateView>> locateViewPool;
    std::vector<LocateTask> locateTaskList;
    Entity* playerEntity = nullptr;
};

} // namespace Borvale
