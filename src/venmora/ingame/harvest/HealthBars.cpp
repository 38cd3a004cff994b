/*
 * Lends pooled bars to blocks and keeps them in place on the screen. Show must come first, because
 * Follow and Release use the block's bar without testing for one. Release cuts the tie to the
 * block and leaves the rest to a routine that needs only the canvas, the bar and a position.
 */
#include "venmora/ingame/harvest/HealthBars.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ingame/common/CommonBar.h"
#include "venmora/ingame/common/ElementPool.h"
#include "venmora/ingame/harvest/HarvestCanvas.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"

namespace Venmora::Ingame::HealthBars {

namespace {

constexpr float DrainedFill = 0.01f;
constexpr float HideSeconds = 0.5f;

Vector3 BarPosition(const HarvestableComponent& block) {
    return block.owner->transform->Position() + block.healthBarOffset;
}

void Update(CommonBar& bar, const Vector3& worldPosition, float deltaTime) {
    const Vector3 point = Camera::Main().WorldToScreenPoint(worldPosition);
    bar.root->SetPosition({point.x, point.y, 0});
    bar.AnimateFillUpdate(deltaTime);
}

// Takes its arguments by value because it runs on over later frames, when the block may be gone.
Routine DrainAndHide(Ref<HarvestCanvas> canvas, Ref<CommonBar> bar, Vector3 worldPosition) {
    while (bar->animateFill->Value() > DrainedFill) {
        Update(*bar, worldPosition, TweenSystem::timeInFrame());
        co_await NextFrame();
    }
    bar->animator->Play("Hide");
    // The bar is still placed anew during the hide animation, so that it keeps to its spot in the
    // world if the camera moves.
    co_await TweenSystem::Tween(HideSeconds, [&](float) { Update(*bar, worldPosition, TweenSystem::timeInFrame()); });
    ReturnToPool(canvas->barInstancesPool, *bar);
}

} // namespace

void Show(HarvestCanvas& canvas, HarvestableComponent& block) {
    if (block.healthBar) return;
    CommonBar& bar = TakeFromPool(canvas.barInstancesPool, canvas.barPrefab, canvas.barsRoot->transform);
    bar.animateFill->fill->gameObject->RequireComponent<Graphic>().color = block.data->healthBarColor;
    bar.gameObject->SetActive(true);
    block.healthBar = bar;
    bar.SetValue(block.currentHealth, block.data->maxHealth, false);
    // Places the bar at once, with no time passing for its fill.
    Follow(block, 0);
}

void Follow(const HarvestableComponent& block, float deltaTime) {
    Update(*block.healthBar, BarPosition(block), deltaTime);
}

Routine Release(HarvestCanvas& canvas, HarvestableComponent& block) {
    const Ref<CommonBar> bar = std::exchange(block.healthBar, nullptr);
    // The main fill drops to zero at once, and the trailing fill then has something to drain
    // towards.
    bar->mainFill->SetValue(0);
    return DrainAndHide(canvas, bar, BarPosition(block));
}

} // namespace Venmora::Ingame::HealthBars
