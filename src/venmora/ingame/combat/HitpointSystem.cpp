/*
 * Applies damage and healing to characters, shows their bars and sees them through death. Amounts
 * are signed: OnDamage sends negative ones to Heal and the rest to Hurt, and both change the hit
 * points through TakeHitpoints, which keeps the bar in step. OnUpdate runs the pause in which Hurt
 * refuses further hits. Zero hit points mean dead, until OnSpawnedEntity fills them up again. Bars
 * are borrowed from a pool on canvas2, and DrainBar has them returned some time after death.
 */
#include "venmora/ingame/combat/HitpointSystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/combat/CombatCanvases.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/common/CommonBar.h"
#include "venmora/ingame/common/ElementPool.h"
#include "venmora/ingame/common/RemoveMaterial.h"

namespace Venmora::Ingame {

namespace {

constexpr Layer DeadLayer{1};
constexpr std::string_view TagWithNumber = "StickMan"; // the only characters whose bar shows a number
constexpr float DeadFillSpeedFactor = 10;

// Null for a character that shows none.
CommonBar* GaugeOf(const HitpointComponent& character) {
    return character.showHPGauge ? character.hpBar.Get() : nullptr;
}

void TakeHitpoints(HitpointComponent& character, int amount) {
    // Computed in 64 bits, because subtracting a large negative amount could overflow an int. The
    // result is kept between 0 and maxHP: healing 30 at 90 of 100 gives 100, and a hit of 120 at
    // 90 gives 0.
    const int64_t left = std::min<int64_t>(int64_t{character.currentHP} - amount, character.maxHP);
    character.currentHP = static_cast<int>(std::max<int64_t>(left, 0));
    if (CommonBar* bar = GaugeOf(character)) bar->SetValue(character.currentHP, character.maxHP, true);
}

void Heal(HitpointComponent& character, int negativeAmount) {
    // Healing does not revive the dead, and a full character has nothing to gain.
    if (character.currentHP <= 0 || character.currentHP >= character.maxHP) return;
    TakeHitpoints(character, negativeAmount);
    CommonBar* bar = GaugeOf(character);
    // A full character's bar is hidden until Hurt shows it again.
    if (bar && character.currentHP >= character.maxHP) bar->gameObject->SetActive(false);
}

void EndDamageEffect(const HitpointComponent& character) {
    if (character.characterRenderer) RemoveMaterial(*character.characterRenderer, Resources().combat.damageEffectMat);
}

} // namespace

// The camera is looked up once, so the bars keep using this one even if another becomes the main
// camera.
HitpointSystem::HitpointSystem() : mainCamera(Camera::FindMain()) {}

void HitpointSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &HitpointSystem::OnSpawnedEntity);
    gameEvent->onDamage.Subscribe(this, &HitpointSystem::OnDamage);
    gameEvent->onForceDisactivateHPBar.Subscribe(this, &HitpointSystem::PoolBar);
    gameEvent->onPreloadedGame.Subscribe(this, &HitpointSystem::FillDamageTextPool);
}

void HitpointSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<HitPointGroup>([&](HitPointGroup& group) {
        HitpointComponent& character = *group.data1;
        // A counter that has reached the interval means that no pause is running. This makes the
        // effect end here just once, at the update that crosses the limit: with 0.5 and steps of
        // 0.2, the third.
        if (character.damageApplyCounter >= character.damageApplyInterval) return;
        character.damageApplyCounter += deltaTime;
        if (character.damageApplyCounter >= character.damageApplyInterval) EndDamageEffect(character);
    });
}

void HitpointSystem::OnLateUpdate(float deltaTime) {
    entityManager->Foreach<HitPointGroup>([&](HitPointGroup& group) {
        const HitpointComponent& character = *group.data1;
        CommonBar* bar = GaugeOf(character);
        // A dead character's bar stays where it last was, while DrainBar moves its fill.
        if (!bar || character.currentHP <= 0) return;
        const Vector3 onScreen = mainCamera->WorldToScreenPoint(group.entity->transform->Position());
        const Vector2 feet = canvas2->root->ScreenToLocal(onScreen);
        // Taller characters get a higher bar: an offset of 50 and a trigger 2 high put it 100
        // canvas units above the feet.
        const Vector2 toHead(0, Resources().combat.offsetOfHPBarOnHead * character.hpBarViewOffset);
        bar->root->SetAnchoredPosition(feet + toHead + character.additionalHPBarOffset);
        bar->AnimateFillUpdate(deltaTime);
    });
}

void HitpointSystem::OnSpawnedEntity(Entity& entity) {
    auto* character = entity.GetComponent<HitpointComponent>();
    if (!character) return;
    character->damageRecieveHandler->owner = &entity;
    // Must come before PrepareBar, which shows the current hit points.
    character->currentHP = character->maxHP;
    // Die switched the trigger off, so a character that spawns again needs it back.
    character->damageRecieveTrigger->SetEnabled(true);
    character->hpBarViewOffset = character->damageRecieveTrigger->GetBounds().Size().y;
    for (ADeadEffectAttribute& effect : character->deadEffect) effect.Setup(entity);
    if (character->showHPGauge) PrepareBar(*character);
}

void HitpointSystem::FillDamageTextPool() {
    DamageTextUI& texts = *canvas1;
    for (int i = 0; i < texts.initPoolAmount; ++i)
        ReturnToPool(texts.damageTextElementPool,
                     Instantiate(texts.damageTextElementPrefab, texts.safeAreaFixer->transform));
}

void HitpointSystem::OnDamage(const std::vector<HitpointComponent*>& targets, int amount, bool) {
    for (HitpointComponent* target : targets) {
        if (amount < 0)
            Heal(*target, amount);
        else
            Hurt(*target, amount);
    }
}

void HitpointSystem::Hurt(HitpointComponent& target, int amount) {
    // The first test keeps Die from running twice in one life. A hit during the pause is lost, not
    // saved for later.
    if (target.currentHP <= 0 || target.damageApplyCounter < target.damageApplyInterval) return;
    // Even a hit of zero restarts the pause and shows the bar.
    target.damageApplyCounter = 0;
    if (CommonBar* bar = GaugeOf(target)) bar->gameObject->SetActive(true);
    TakeHitpoints(target, amount);
    if (target.currentHP <= 0) Die(target);
}

void HitpointSystem::Die(HitpointComponent& target) {
    Entity& entity = *target.owner;
    // Done now, without waiting for OnUpdate to see the interval run out.
    EndDamageEffect(target);
    entity.gameObject->layer = DeadLayer;
    target.damageRecieveTrigger->SetEnabled(false);
    if (CommonBar* bar = GaugeOf(target)) bar->fillAnimSpeed *= DeadFillSpeedFactor;
    if (target.hpBar) gameEvent->onTweenActivate(DrainBar(target));
    gameEvent->onDead(target);
    // The return leaves the entity's fate to its effect, so the removal below is reached only when
    // there is none. This comes last because either may take the entity away.
    for (ADeadEffectAttribute& effect : target.deadEffect) return effect.PlayDeadEffect(entity, *this);
    gameEvent->onRemovedEntity(entity);
}

void HitpointSystem::PrepareBar(HitpointComponent& character) {
    const BaseResources& combat = Resources().combat;
    // A character that spawns again before DrainBar is over still has its bar, which is reused.
    if (!character.hpBar)
        character.hpBar = TakeFromPool(canvas2->hpBarPool, combat.hpBarPrefab, canvas2->root->transform);
    CommonBar& bar = *character.hpBar;
    // Scales relative to the base multiplier: an initial width of 100 with multiplier 2 and base 4
    // gives 50.
    bar.root->SetSize(combat.hpBarInitSize * (character.hpBarSizeMultiplier / combat.hpBarBaseMultiplier));
    // Die multiplies the speed, so a reused bar has to get the prefab's value back.
    bar.fillAnimSpeed = combat.hpBarPrefab->fillAnimSpeed;
    bar.SetValue(character.currentHP, character.maxHP, false);
    bar.gameObject->SetActive(false);
    if (bar.numText) bar.numText->gameObject->SetActive(character.owner->gameObject->tag == TagWithNumber);
}

// Runs on after Die has returned and holds a reference, so the component must outlive
// hpBarDisactivateTime.
Routine HitpointSystem::DrainBar(HitpointComponent& character) {
    // A pooled character may be alive again before this is over, and then keeps its bar.
    const auto isDead = [&] { return character.currentHP <= 0 && character.hpBar; };
    // Half the time drains the fill and half leaves the empty bar on view: 2 seconds give 1 and 1.
    const float halfTime = Resources().combat.hpBarDisactivateTime / 2;
    const float startFill = isDead() ? character.hpBar->animateFill->Value() : 0;
    co_await TweenSystem::Tween(halfTime, [&](float progress) {
        if (isDead()) character.hpBar->animateFill->SetValue(Lerp(startFill, 0.0f, progress));
    });
    co_await TweenSystem::WaitTime(halfTime);
    // PoolBar is subscribed to this event and takes the bar back.
    if (isDead()) gameEvent->onForceDisactivateHPBar(character);
}

void HitpointSystem::PoolBar(HitpointComponent& character) {
    CommonBar* bar = GaugeOf(character);
    // Also covers a second request, since hpBar is null once the bar has been returned.
    if (!bar) return;
    ReturnToPool(canvas2->hpBarPool, *bar);
    // The pool may lend the bar to another character, so this one must let go of it.
    character.hpBar = nullptr;
}

} // namespace Venmora::Ingame
