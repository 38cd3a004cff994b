/*
 * Declares the system that links the token balance, the inventory and the explosives in the world.
 * SetupEvents has to run first, because the private handlers are reached through the subscriptions
 * and hooks it makes. The price, item, prefab and sounds are fixed at construction, while the save
 * piece and the list of placed explosives change during play.
 */
#pragma once

#include "borvale/data/save/SavePieces.h"
#include "engine/scene/Template.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Borvale {

struct ExplosiveComponent;

// Sells explosives, places them in front of the player and sets them off. A blast breaks every block that has touched
// its box since it was placed and has stayed in the world.
class ExplosiveSystem : public AGameSystem, public ISystemUseUI<ExplosiveCanvas> {
public:
    ExplosiveSystem(Piece<ExplosiveSaveData> explosiveSaveData, int explosivePrice,
                    Asset<InventoryItemModel> explosiveItemModel, Template<EntityComponent> explosivePrefab,
                    Asset<AudioClip> explosionSE, Asset<AudioClip> putExplosiveSE)
        : explosiveSaveData(std::move(explosiveSaveData)),
          explosivePrice(explosivePrice),
          explosiveItemModel(std::move(explosiveItemModel)),
          explosivePrefab(std::move(explosivePrefab)),
          explosionSE(std::move(explosionSE)),
          putExplosiveSE(std::move(putExplosiveSE)) {}

    void SetupEvents() override;

    // Asks the inventory on each call, so there is no second count to keep in step.
    int currentExplosiveCount() const;

private:
    void OnGameStart() const;
    void OnGetInventoryItem(const Asset<InventoryItemModel>& model, int amount) const;
    void OnChangedCurrencyAmount(const Asset<CurrencyModel>& currency) const;
    void OnRemovedEntity(Entity& entity);

    bool CanBuyExplosive() const;
    void BuyExplosive() const;

    void OnExplosiveButtonClicked();
    void SpawnExplosive(const Vector3& position);
    void Explode(ExplosiveComponent& explosive) const;
    void Play(const Asset<AudioClip>& sound) const;

    // Its isShowButton flag is set when the first explosive is obtained, and decides at game start
    // whether the button is shown.
    Piece<ExplosiveSaveData> explosiveSaveData;
    int explosivePrice;
    Asset<InventoryItemModel> explosiveItemModel;
    Template<EntityComponent> explosivePrefab;
    Asset<AudioClip> explosionSE;
    Asset<AudioClip> putExplosiveSE;
    // Pointers that own nothing. Each is added on spawning and has to be dropped when its entity
    // is removed, or OnRemovedEntity would follow it after that.
    std::vector<ExplosiveComponent*> placedExplosives;
};

} // namespace Borvale
