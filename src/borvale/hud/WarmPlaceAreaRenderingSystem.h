#pragma once

#include "engine/base/Task.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/Phases.h"

namespace Borvale {

class BV_ResourceData;
struct WarmPlaceComponent;

// Shows how far each warm place reaches by a disc on the ground. The player has a small one too, which goes along with
// the camera while that looks elsewhere.
class WarmPlaceAreaRenderingSystem : public AGameSystem, public ILateUpdateSystem {
public:
    explicit WarmPlaceAreaRenderingSystem(Asset<BV_ResourceData> bvResourceData)
        : bvResourceData(std::move(bvResourceData)) {}

    void SetupEvents() override;
    void OnLateUpdate(float deltaTime) override;

private:
    struct Disc {
        const WarmPlaceComponent* place;
        Ref<Transform> transform;
    };

    void AddDisc(Entity& entity);
    void RemoveDisc(Entity& entity);
    void OnGameStart();
    Routine FollowFocus();

    Asset<BV_ResourceData> bvResourceData;
    std::vector<Disc> renderingTasks;
    Ref<Transform> warmPlaceAreaRendererOnPlayerInstance;
    float currentCameraDistance = 0;
};

} // namespace Borvale
