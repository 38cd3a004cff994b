#pragma once

#include "borvale/data/assets/BV_ResourceData.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Venmora::OutGame::Item {
class CurrencyPresenter;
} // namespace Venmora::OutGame::Item

namespace Borvale {

class BorvaleSaveData;
struct CurrencyTakeData;

// Takes the price of a level, share by share, from a player who stands still on a take point.
class CurrencyTakePointSystem : public AGameSystem,
                                public IUpdateSystem,
                                public ILateUpdateSystem,
                                public IBorvaleSystem {
public:
    static constexpr float TAKE_START_DELAY = 1;
    static constexpr float TAKE_INTERVAL = 0.1f;
    static constexpr float TAKE_RATE_ONCE = 0.1f;       // the share of a price that one step takes
    static constexpr float RATE_OF_LERPAPPROACH = 0.6f; // how far the billboard leans from the point to the player

    CurrencyTakePointSystem(std::shared_ptr<CurrencyPresenter> currencyPresenter,
                            std::shared_ptr<BorvaleSaveData> record, Asset<BV_ResourceData> resources,
                            Asset<AudioClip> currencyTakeSound);

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;
    const BV_ResourceData& bvResourceData() const override { return *resources; }

private:
    void OnSpawnedEntity(Entity& entity);
    void OnGameStart();
    void OnPlayerEnter(Entity& entity, const Collider& other);
    void OnPlayerExit(Entity& entity, const Collider& other);
    void Leave(CurrencyTakePointComponent& point);

    void TakeCurrency(CurrencyTakePointComponent& point, const CurrencyTakeData& price);
    // False when nothing could be paid.
    bool PayShares(CurrencyTakePointComponent& point, const CurrencyTakeData& price) const;
    void TryComplete(CurrencyTakePointComponent& point, const CurrencyTakeData& price);
    void UpdateRequireView(CurrencyTakePointComponent& point);

    void LoadSaveData(CurrencyTakePointComponent& point) const;
    void UpdateSaveData(const CurrencyTakePointComponent& point) const;

    std::shared_ptr<CurrencyPresenter> currencyPresenter;
    std::shared_ptr<BorvaleSaveData> record;
    Asset<BV_ResourceData> resources;
    Asset<AudioClip> currencyTakeSound;

    Entity* player = nullptr;                            // from preloading on
    CurrencyTakePointComponent* currentTarget = nullptr; // the point that the player entered last
};

} // namespace Borvale
