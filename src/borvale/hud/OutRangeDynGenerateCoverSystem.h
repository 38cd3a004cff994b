#pragma once

#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/Phases.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {

// Keeps a cover centred on the player, for a view so wide that it would show where the streamed cells end.
class OutRangeDynGenerateCoverSystem : public AGameSystem, public ILateUpdateSystem {
public:
    explicit OutRangeDynGenerateCoverSystem(const Template<>& cover)
        : outRangeDynGenerateCoverInstance(Instantiate(cover).transform) {}

    void SetupEvents() override {
        gameEvent->onGameStart.Subscribe(this, [this] { playerEntity = entityManager->GetFirst<PlayerGroup>(); });
    }

    void OnLateUpdate(float) override {
        if (playerEntity) outRangeDynGenerateCoverInstance->SetPosition(playerEntity->transform->Position());
    }

private:
    Entity* playerEntity = nullptr;
    Ref<Transform> outRangeDynGenerateCoverInstance;
};

} // namespace Borvale
