#pragma once

#include "borvale/data/save/BorvaleSaveData.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"
#include "venmora/ecs/system/Phases.h"

namespace Venmora::Ingame {
struct MoveComponent;
} // namespace Venmora::Ingame

namespace Borvale {

struct RandomItemComponent;

// Offers a present to the player who stands still beside it, and hands it over. It also keeps the saved timers of
// random items, which run by the calendar.
class RandomItemSystem : public AGameSystem,
                         public IUpdateSystem,
                         public ILateUpdateSystem,
                         public ISystemUseUI<RandomItemCanvas> {
public:
    static constexpr float EFFECT_HEIGHT_OFFSET = 1.5f;

    explicit RandomItemSystem(Piece<BorvaleSaveData::RandomItemListSaveData> saveData)
        : saveData(std::move(saveData)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;

private:
    void OnPreloadedGame();
    void OnSpawnedEntity(Entity& entity);
    void OnTriggerEnter(Entity& entity, const Collider& other);
    void OnTriggerExit(Entity& entity, const Collider& other);
    void HideUI();
    void Claim();
    Routine FlyToPlayer(Entity& item, const Transform& player) const;

    void SetTimer(const std::string& id, float seconds) const;
    void AddTimer(const std::string& id, float seconds) const;
    void LoadTimers();

    Piece<BorvaleSaveData::RandomItemListSaveData> saveData;
    RandomItemComponent* currentShowRandomItem = nullptr; // the one that the player stands in
    MoveComponent* playerMove = nullptr;
    Ref<Camera> mainCamera;
    bool isShowingUI = false;
};

} // namespace Borvale
