/*
 * Runs an explosive from purchase to blast, driven by game events and by the canvas callbacks that
 * SetupEvents installs. Buying trades tokens for an inventory item; pressing the button uses one
 * up and spawns an explosive in front of the player. From then on its trigger collects blocks in
 * entitiesToAttack until a delayed call to Explode harvests them. placedExplosives lists those
 * still waiting, so that a removed entity can be struck from their target lists.
 */
#include "borvale/explosives/ExplosiveSystem.h"

#include "borvale/data/components/ExplosiveComponent.h"
#include "borvale/explosives/ExplosiveCanvas.h"
#include "borvale/explosives/ExplosiveModelAnimator.h"
#include "engine/physics/Colliders.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {
namespace {

constexpr float BlastPower = 9999999;

bool IsExplosive(const EntityComponent& source) {
    return std::ranges::any_of(source.components,
                               [](const auto& each) { return dynamic_cast<ExplosiveComponent*>(each.get()); });
}

// The entity is the explosive and the collider is whatever touched it. Things that can't be
// harvested are ignored, and a block that enters twice is listed once.
void OnBlastBoxEntered(Entity& entity, const Collider& other) {
    const auto* block = ComponentBehind<HarvestableComponent>(other);
    if (!block) return;
    auto& targets = entity.Get<ExplosiveComponent>().entitiesToAttack;
    if (std::ranges::find(targets, block->owner) == targets.end()) targets.push_back(block->owner);
}

} // namespace

void ExplosiveSystem::SetupEvents() {
    gameEvent->onGetInventoryItem.Subscribe(this, &ExplosiveSystem::OnGetInventoryItem);
    gameEvent->onChangedCurrencyAmount.Subscribe(this, &ExplosiveSystem::OnChangedCurrencyAmount);
    gameEvent->onGameStart.Subscribe(this, &ExplosiveSystem::OnGameStart);
    gameEvent->onRemovedEntity.Subscribe(this, &ExplosiveSystem::OnRemovedEntity);

    AddExplosivePanel::Hooks shop{
        .GetCanBuyExplosive = [this] { return CanBuyExplosive(); },
        .GetExplosiveCount = [this] { return currentExplosiveCount(); },
        .OnClickAddButton = [this] { BuyExplosive(); },
    };
    // No callback is given for the opening of the panel; the canvas tests for that before it
    // calls.
    canvas1->SetupUI(explosivePrice, [this] { OnExplosiveButtonClicked(); }, nullptr, std::move(shop));
}

int ExplosiveSystem::currentExplosiveCount() const {
    return gameEvent->onCheckInventoryItemAmount(explosiveItemModel);
}

void ExplosiveSystem::OnGameStart() const {
    canvas1->ShowUI();
    canvas1->ShowExplosiveButton(explosiveSaveData->isShowButton);
    // Comes after ShowExplosiveButton, which sets Enabled whatever the count. With a saved flag of
    // true and no explosives, this is what turns the button to Zero.
    canvas1->UpdateExplosiveButton();
    canvas1->UpdateAddExplosiveButtonsInteractable(CanBuyExplosive());
}

void ExplosiveSystem::OnGetInventoryItem(const Asset<InventoryItemModel>& model, int /*amount*/) const {
    if (!IsSameItem(model, explosiveItemModel)) return;
    // exchange returns the old flag, so the button is brought out here only for the first
    // explosive, and the flag is already set by then.
    if (!std::exchange(explosiveSaveData->isShowButton, true)) canvas1->ShowExplosiveButton(true);
    canvas1->UpdateExplosiveButton();
}

void ExplosiveSystem::OnChangedCurrencyAmount(const Asset<CurrencyModel>& currency) const {
    if (IsSameItem(currency, Resources().tokenModel)) canvas1->UpdateAddExplosiveButtonsInteractable(CanBuyExplosive());
}

// The pool may put a block that has left anywhere else before the blast.
void ExplosiveSystem::OnRemovedEntity(Entity& entity) {
    // An entity that is no explosive gives null, which is never in the list, so nothing is erased.
    std::erase(placedExplosives, entity.GetComponent<ExplosiveComponent>());
    for (ExplosiveComponent* explosive : placedExplosives) std::erase(explosive->entitiesToAttack, &entity);
}

bool ExplosiveSystem::CanBuyExplosive() const {
    return gameEvent->GetCurrentCurrencyAmount(Resources().tokenModel) >= explosivePrice;
}

void ExplosiveSystem::BuyExplosive() const {
    // The item is given only once the payment has gone through; a refused payment ends the
    // purchase.
    if (!CanBuyExplosive() || !gameEvent->onConsumeCurrency(Resources().tokenModel, explosivePrice)) return;
    // This system listens to the same event, so OnGetInventoryItem refreshes the explosive button
    // for a purchase too.
    gameEvent->onGetInventoryItem(explosiveItemModel, 1);
    canvas1->UpdateAddExplosiveButtonsInteractable(CanBuyExplosive());
}

void ExplosiveSystem::OnExplosiveButtonClicked() {
    // Used up before the refresh below, so that the button shows the lowered count.
    if (!gameEvent->onConsumeInventoryItem(explosiveItemModel, 1)) return;
    canvas1->UpdateExplosiveButton();
    if (const Entity* player = entityManager->GetFirst<PlayerGroup>())
        SpawnExplosive(player->transform->Position() + player->transform->Forward());
}

void ExplosiveSystem::SpawnExplosive(const Vector3& position) {
    // Checked on the prefab, before anything is taken from the pool, because
    // Get<ExplosiveComponent> below relies on it.
    if (!IsExplosive(*explosivePrefab)) return;
    Entity& entity = gameFunction->onSpawnEntityFromPool(explosivePrefab);
    gameEvent->onSpawnedEntity(entity); // first, since a listener may change its size and delay
    entity.transform->SetPosition(position);

    auto& explosive = entity.Get<ExplosiveComponent>();
    explosive.model->SetActive(true);
    // The blink and the delayed Explode below use the same delay, so the animation ends about when
    // the blast comes.
    explosive.modelAnimator->PlayBlinkingAnimation(explosive.delayToExplode);
    explosive.collider->SetSize(Vector3(explosive.radius));
    explosive.vfxExplosiveRadius->transform->SetLocalScale(Vector3(explosive.radius));
    explosive.vfxExplosiveRadius->SetActive(true);
    // The entity comes from a pool and may still list targets from its last use.
    explosive.entitiesToAttack.clear();
    if (explosive.triggerEnter->Claim(entity)) explosive.triggerEnter->onTriggerEnter.Subscribe(OnBlastBoxEntered);
    placedExplosives.push_back(&explosive);

    Play(putExplosiveSE);
    if (gameEvent->onTweenActivate)
        gameEvent->onTweenActivate(
            TweenSystem::Delay(explosive.delayToExplode, [this, &explosive] { Explode(explosive); }));
}

void ExplosiveSystem::Explode(ExplosiveComponent& explosive) const {
    Entity& entity = *explosive.owner;
    explosive.model->SetActive(false);
    explosive.vfxExplosiveRadius->SetActive(false);
    gameFunction->onSpawnGameObjectFromPool(explosive.vfxExplosionPrefab, nullptr)
        .transform->SetPosition(entity.transform->Position());
    Play(explosionSE);

    // The explosive acts as a harvester itself. Its state and power have to be set before the
    // loop, as each forced harvest is handed this component.
    auto& harvester = entity.Get<HarvesterComponent>();
    harvester.isHarvesting = harvester.harvestInFrame = true;
    harvester.harvestPower.baseValue = BlastPower;
    // One at a time, since a block that breaks may take others off the list.
    auto& targets = explosive.entitiesToAttack;
    while (gameEvent->onForceHarvest && !targets.empty()) {
        auto& block = targets.front()->Get<HarvestableComponent>();
        // Taken off before the harvest, which may raise onRemovedEntity and so change this same
        // list. With A, B and C listed, if breaking A also removes B, the next round takes C.
        targets.erase(targets.begin());
        gameEvent->onForceHarvest(harvester, block);
    }
    // Last, since the steps above still use the entity. It also takes the explosive out of
    // placedExplosives, through OnRemovedEntity.
    gameEvent->onRemovedEntity(entity);
}

void ExplosiveSystem::Play(const Asset<AudioClip>& sound) const {
    if (gameEvent->onPlaySoundBV) gameEvent->onPlaySoundBV(sound);
}

} // namespace Borvale
