#pragma once

#include "engine/base/Task.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"
#include "venmora/ecs/system/Phases.h"

namespace Venmora::OutGame::Item {
class AItemModel;
class CurrencyPresenter;
class PendingCurrency;
} // namespace Venmora::OutGame::Item

namespace Borvale {

class CurrencyGetEffect;

// Serves the hub's currency functions and runs the currency HUD. A gain may fly to its counter as icons: it can be
// spent once they have arrived, but is in every save from the start.
class CurrencyViewSystem : public AGameSystem, public ISystemUseUI<CurrenciesCanvas>, public IUpdateSystem {
public:
    CurrencyViewSystem(std::shared_ptr<CurrencyPresenter> currencyPresenter,
                       Template<CurrencyGetEffect> currencyGetEffectPrefab, Asset<InventoryItemModel> bigBombModel);

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnPreloadedGame();
    void GetCurrency(const Asset<CurrencyModel>& currency, int getAmount);
    bool ConsumeCurrency(const Asset<CurrencyModel>& currency, int consumeAmount);
    void PlayCurrencyGetEffect(Vector2 initPos, const Asset<CurrencyModel>& currency, int getAmount);
    void OnGetBigBomb(FieldItemComponent& fieldItem);
    void UpdateBigBombView();

    Routine FlyCurrency(Vector2 initPos, Asset<CurrencyModel> currency, PendingCurrency amount, float scale);
    Routine FlyBigBomb(Vector2 initPos);
    // One icon scatters from that screen point, then homes in on the item's place in the HUD.
    Routine CurrencyGetEffectIE(Vector2 initPos, Asset<AItemModel> itemModel, float scale);

    std::shared_ptr<CurrencyPresenter> currencyPresenter;
    Template<CurrencyGetEffect> currencyGetEffectPrefab;
    Asset<InventoryItemModel> bigBombModel;
    std::vector<Ref<CurrencyGetEffect>> currencyGetEffectInstances; // the idle ones
};

} // namespace Borvale
