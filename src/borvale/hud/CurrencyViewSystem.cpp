/*
 * Connects the currency presenter to the hub's events and animates gains on their way to the HUD.
 * A plain gain is added at once, whereas a gain with an effect is first added as pending and split
 * over one or more flights. Each flight is a routine given to the tween event: it scatters an
 * icon, sends it home, then lets its share arrive and tells the listeners. Bombs use the same
 * flight, but their row is redrawn from the inventory's count. Idle icons wait in a pool shared by
 * both.
 */
#include "borvale/hud/CurrencyViewSystem.h"

#include "borvale/data/components/FieldItemComponent.h"
#include "borvale/hud/CurrenciesCanvas.h"
#include "borvale/hud/CurrencyGetEffect.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/common/ElementPool.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/CurrencyPresenter.h"
#include "venmora/outgame/item/CurrencyView.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {
namespace {

constexpr int MaxSingleIcons = 9; // a larger gain flies as one big icon
constexpr float AmountPerExtraScale = 100;
constexpr float MaxExtraScale = 3;
constexpr float ScatterRange = 200; // in units of the canvas, so that it looks the same on every screen
constexpr float ScatterSeconds = 0.5f;
constexpr float HomeSeconds = 1;

// The curve is captured by reference, so it has to outlive the routine; the points and the icon
// are copied.
Routine Glide(Ref<RectTransform> icon, Vector2 start, Vector2 end, float seconds, const AnimationCurve& ease) {
    return TweenSystem::Tween(
        seconds, [=, &ease](float progress) { icon->SetPosition({Lerp(start, end, ease.Evaluate(progress)), 0}); });
}

} // namespace

CurrencyViewSystem::CurrencyViewSystem(std::shared_ptr<CurrencyPresenter> currencyPresenter,
                                       Template<CurrencyGetEffect> currencyGetEffectPrefab,
                                       Asset<InventoryItemModel> bigBombModel)
    : currencyPresenter(std::move(currencyPresenter)),
      currencyGetEffectPrefab(std::move(currencyGetEffectPrefab)),
      bigBombModel(std::move(bigBombModel)) {}

void CurrencyViewSystem::SetupEvents() {
    gameEvent->onGetCurrencyEffectable.Subscribe(this, &CurrencyViewSystem::PlayCurrencyGetEffect);
    gameEvent->onGetCurrency.Subscribe(this, &CurrencyViewSystem::GetCurrency);
    gameEvent->GetCurrentCurrencyAmount.Provide(
        this, [this](const Asset<CurrencyModel>& currency) { return currencyPresenter->GetCurrent(*currency); });
    gameEvent->onConsumeCurrency.Provide(this, &CurrencyViewSystem::ConsumeCurrency);
    gameEvent->onPreloadedGame.Subscribe(this, &CurrencyViewSystem::OnPreloadedGame);
    gameEvent->onGetFieldItem.Subscribe(this, &CurrencyViewSystem::OnGetBigBomb);
    gameEvent->cbUsedBigBomb.Subscribe(this, &CurrencyViewSystem::UpdateBigBombView);
}

void CurrencyViewSystem::OnUpdate(float) {
    // A counter that has appeared stays, even at 0.
    for (const Ref<CurrencyView>& view : canvas1->currencyUIs)
        if (view->ViewedAmount() > 0) view->gameObject->SetActive(true);
}

void CurrencyViewSystem::OnPreloadedGame() {
    // The views are set up first because the next line reads the amounts they show.
    currencyPresenter->SetupView(canvas1->currencyUIs);
    for (const Ref<CurrencyView>& view : canvas1->currencyUIs) view->gameObject->SetActive(view->ViewedAmount() > 0);
    canvas1->bombImageBase->sprite = bigBombModel->sprite;
    UpdateBigBombView();
}

void CurrencyViewSystem::GetCurrency(const Asset<CurrencyModel>& currency, int getAmount) {
    currencyPresenter->Add(*currency, getAmount);
    gameEvent->onChangedCurrencyAmount(currency);
}

bool CurrencyViewSystem::ConsumeCurrency(const Asset<CurrencyModel>& currency, int consumeAmount) {
    // A refused payment changes nothing, so listeners are not told and the caller gets false.
    if (!currencyPresenter->Consume(*currency, consumeAmount)) return false;
    gameEvent->onChangedCurrencyAmount(currency);
    return true;
}

void CurrencyViewSystem::PlayCurrencyGetEffect(Vector2 initPos, const Asset<CurrencyModel>& currency, int getAmount) {
    // Checked before anything becomes pending, because a pending amount arrives only at the end of
    // a flight, and without a handler no flight would run.
    if (!gameEvent->onTweenActivate) return;
    const auto launch = [&](int amount, float scale) {
        gameEvent->onTweenActivate(
            FlyCurrency(initPos, currency, currencyPresenter->AddPending(*currency, amount), scale));
    };
    // A gain of 9 flies as nine icons of amount 1. A gain of 10 is one icon at scale 1.1, 250
    // gives 3.5, and from 300 on the scale stays at 4.
    if (getAmount > MaxSingleIcons)
        launch(getAmount, 1 + std::min(static_cast<float>(getAmount) / AmountPerExtraScale, MaxExtraScale));
    else
        for (int i = 0; i < getAmount; ++i) launch(1, 1);
}

void CurrencyViewSystem::OnGetBigBomb(FieldItemComponent& fieldItem) {
    // The cast gives null for an item of another type, and the comparison then drops inventory
    // items other than the big bomb.
    const auto item = fieldItem.getItemData.As<InventoryItemModel>();
    if (!item || !item->Equals(*bigBombModel)) return;
    gameEvent->onTweenActivate(FlyBigBomb(Camera::Main().WorldToScreenPoint(fieldItem.owner->transform->Position())));
}

void CurrencyViewSystem::UpdateBigBombView() {
    canvas1->ShowBombs(gameEvent->onCheckInventoryItemAmount(bigBombModel));
}

// The arguments are taken by value because the routine goes on after PlayCurrencyGetEffect has
// returned. The pending amount lives in the routine for the whole flight.
Routine CurrencyViewSystem::FlyCurrency(Vector2 initPos, Asset<CurrencyModel> currency, PendingCurrency amount,
                                        float scale) {
    co_await CurrencyGetEffectIE(initPos, currency, scale);
    // The amount arrives before the event is raised, so that a listener asking for the current
    // amount gets the new one.
    amount.Arrive();
    canvas1->ShowArrival(*currency);
    gameEvent->onChangedCurrencyAmount(currency);
}

Routine CurrencyViewSystem::FlyBigBomb(Vector2 initPos) {
    co_await CurrencyGetEffectIE(initPos, bigBombModel, 1);
    UpdateBigBombView();
}

Routine CurrencyViewSystem::CurrencyGetEffectIE(Vector2 initPos, Asset<AItemModel> itemModel, float scale) {
    Transform& parent = *canvas1->currencyGetEffectRoot->transform;
    const Ref<CurrencyGetEffect> icon = TakeFromPool(currencyGetEffectInstances, currencyGetEffectPrefab, &parent);
    icon->root->transform->SetLocalScale(Vector3(scale));
    icon->image->sprite = itemModel->sprite;
    icon->gameObject->SetActive(true);

    // Positions are in screen space, so the range is scaled like the canvas: at a scale of 0.5 the
    // icon scatters up to 100 to each side.
    const float range = ScatterRange * parent.Scale().x;
    const Vector2 scattered = initPos + Vector2{Random::Range(-range, range), Random::Range(-range, range)};
    co_await Glide(icon->root, initPos, scattered, ScatterSeconds, Ease().easeOut);

    // Looked up only after the scatter, so the icon heads for where the counter is by then, even
    // if rows have appeared meanwhile.
    const Vector2 home = canvas1->GetCurrencyUIIconsTransform(itemModel.Get()).transform->Position();
    co_await Glide(icon->root, scattered, home, HomeSeconds, Ease().easeIn);
    ReturnToPool(currencyGetEffectInstances, *icon);
}

} // namespace Borvale
