#pragma once

#include "borvale/data/components/ResourceConverterComponent.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"
#include "venmora/ecs/system/Phases.h"

namespace Borvale {

class BorvaleSaveData;

// Runs the converters: trades one currency for another, posts minions to their places of work for good, and lets those
// places produce until they are full.
class ResourceConvertSystem : public AGameSystem, public ISystemUseUI<ResourceConverterCanvas>, public IUpdateSystem {
public:
    ResourceConvertSystem(Template<EntityComponent> friendPrefab, std::shared_ptr<BorvaleSaveData> record)
        : friendPrefab(std::move(friendPrefab)), record(std::move(record)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    using Slot = ResourceConverterComponent::ResourceAutoGeneratingData;

    void OnSpawnedEntity(Entity& entity);
    void Load(ResourceConverterComponent& converter) const;
    void OnPreloadedGame();
    void OnGameStart();
    void OnPlayerEnter(Entity& entity, const Collider& other);
    void OnPlayerExit(Entity& entity, const Collider& other);

    int GetConvertAmount() const;
    void SetConvertAmount(int amount) const;
    void OnConvertAmountSliderValueChanged() const;
    void OnChangedCurrencyAmount(const Asset<CurrencyModel>& currency) const;
    void OnClickedConvertButton() const;
    // It flies from the converter that the player stands at.
    void Grant(const Asset<CurrencyModel>& currency, int amount) const;

    bool IsAutoGeneratePanelsButtonInteractable(const Slot& slot) const;
    void OnClickedAutoGeneratePanelsButton(int panelIndex);
    void AssignToResouceConverter(Slot& slot);
    Routine AssignToResourceConverterIE(Slot& slot, FollowerComponent& follower);
    // Minions come back from a save as followers; this returns the latest of them to the converter's posts.
    void SeatWorkers(ResourceConverterComponent& converter) const;
    // Takes the follower out of the world, and shows a worker at the slot whom no system drives.
    void AssignFriend(Slot& slot, FollowerComponent& follower) const;
    LeaderComponent& Leader() const;

    Template<EntityComponent> friendPrefab;
    std::shared_ptr<BorvaleSaveData> record;
    ResourceConverterComponent* currentStayingConverter = nullptr;
    bool isStarted = false;
};

} // namespace Borvale
