/*
 * Runs the converters, which swap one currency for another and let posted minions produce more
 * over time. When a converter spawns, Load ties its slots to their save records, and OnUpdate lets
 * the assigned ones produce. Entering the trigger sets currentStayingConverter, on which
 * converting and collecting work until the player leaves. Posting a minion saves the assignment,
 * walks a follower to the place and swaps it there for a pooled worker; SeatWorkers does the same
 * without the walk for posts assigned earlier.
 */
#include "borvale/converter/ResourceConvertSystem.h"

#include "borvale/converter/ResourceConverterCanvas.h"
#include "borvale/data/components/ToolUserComponent.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "borvale/data/views/MiningToolView.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/hub/GameFunction.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/system/EntityManager.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale {
namespace {

using Slot = ResourceConverterComponent::ResourceAutoGeneratingData;

constexpr float SecondsPerMinute = 60;
constexpr float ArrivalDistance = 0.1f;
constexpr float LongestWalk = 5;       // seconds, after which a minion who is held up is put at its post
constexpr float PaceVariation = 0.25f; // keeps workers out of step

void Produce(Slot& slot, float deltaTime) {
    // Looks only at the saved assignment, so a slot produces even while its minion is still
    // walking or has no worker in view.
    if (!slot.saveData->assigned || slot.saveData->holdingAmount >= slot.maxHoldable) return;
    slot.timeCounter += deltaTime;
    if (slot.timeCounter < slot.interval) return;
    // The excess is dropped: with an interval of 6, a counter of 6.02 goes back to 0, and one
    // frame yields one unit at the most.
    slot.timeCounter = 0;
    ++slot.saveData->holdingAmount;
}

// Hides all the tools the worker carries and puts the slot's own in its right hand. Without a
// prefab the hand stays empty.
void HandOverTool(const Slot& slot, const ToolUserComponent& user) {
    for (const auto& [id, view] : user.toolInstances) view->gameObject->SetActive(false);
    if (slot.toolViewPrefab) Instantiate(slot.toolViewPrefab, &*user.rightHandRoot);
}

// The worker's object stays active for the rest of the scene, so the pool never hands it out again.
void PutToWork(const Slot& slot, const Entity& worker) {
    const auto& follower = worker.Get<FollowerComponent>();
    // Switched off before the worker is placed, so that the agent cannot steer it away from its
    // post.
    follower.navMeshAgent->SetEnabled(false);
    follower.trigger->SetEnabled(false); // or the player would recruit it
    worker.transform->SetPosition(slot.workingPositionTransform->Position());
    worker.transform->SetRotation(slot.workingPositionTransform->Rotation());
    HandOverTool(slot, worker.Get<ToolUserComponent>());

    Animator& animator = *worker.Get<HumanComponent>().animator;
    animator.SetFloat("MiningAnimationID", static_cast<float>(slot.miningAnimationID));
    // Between 0.75 and 1.25. This changes only the animation, as production runs on the slot's
    // interval.
    animator.SetFloat("HarvestSpeed", Random::Range(1 - PaceVariation, 1 + PaceVariation));
    animator.SetBool("Harvesting", true);
    animator.CrossFade("Mining", 1);
}

} // namespace

void ResourceConvertSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Subscribe(this, &ResourceConvertSystem::OnSpawnedEntity);
    gameEvent->onPreloadedGame.Subscribe(this, &ResourceConvertSystem::OnPreloadedGame);
    gameEvent->onGameStart.Subscribe(this, &ResourceConvertSystem::OnGameStart);
    gameEvent->onChangedCurrencyAmount.Subscribe(this, &ResourceConvertSystem::OnChangedCurrencyAmount);
}

// Every converter produces, wherever the player is, but only the one the player stands at is
// redrawn.
void ResourceConvertSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResourceConverterGroup>([&](ResourceConverterGroup& group) {
        for (Slot& slot : group.data1->autoGeneratingDatas) Produce(slot, deltaTime);
    });
    if (gameStat->playable && currentStayingConverter) canvas1->UpdateAutoGeneratingPanels(*currentStayingConverter);
}

void ResourceConvertSystem::OnSpawnedEntity(Entity& entity) {
    auto* converter = entity.GetComponent<ResourceConverterComponent>();
    if (!converter) return;
    // The handlers pass this entity on, and OnPlayerEnter finds the converter through it.
    converter->triggerEnterHandler->owner = converter->triggerExitHandler->owner = &entity;
    converter->triggerEnterHandler->onTriggerEnter.Subscribe(this, &ResourceConvertSystem::OnPlayerEnter);
    converter->triggerExitHandler->onTriggerExit.Subscribe(this, &ResourceConvertSystem::OnPlayerExit);
    Load(*converter);
    // Converters that spawn before the start are seated by OnGameStart instead.
    if (isStarted) SeatWorkers(*converter);
}

void ResourceConvertSystem::Load(ResourceConverterComponent& converter) const {
    using SlotSaveData = ResourceConverterSaveData::ResourceAutoGeneratingSaveData;

    auto& saved = FindOrAddById(record->resourceConverterSaveDatas, converter.id).autoGeneratingSaveDatas;
    for (Slot& slot : converter.autoGeneratingDatas) {
        const std::string& id = slot.targetModel->id;
        // Records are matched by the currency's id and not by position, so slots may be reordered
        // without losing their state. Two slots of one converter with the same currency would
        // share a record.
        const auto found = std::ranges::find(saved, id, &SlotSaveData::id);
        // The slot refers to the record itself, so whatever is produced or collected is already in
        // the save data.
        slot.saveData = found != saved.end() ? *found : saved.emplace_back(std::make_shared<SlotSaveData>(id));
        // Progress towards the next unit is not saved.
        slot.timeCounter = 0;
        // 10 per minute gives an interval of 6 seconds. The rate must be above zero.
        slot.interval = SecondsPerMinute / slot.amountPerMinute;
    }
}

void ResourceConvertSystem::OnPreloadedGame() {
    // The slider's callback ignores its argument, because GetConvertAmount reads the value from
    // the canvas.
    canvas1->Initialize([this] { OnClickedConvertButton(); },
                        [this](int panelIndex) { OnClickedAutoGeneratePanelsButton(panelIndex); },
                        [this](const Slot& slot) { return IsAutoGeneratePanelsButtonInteractable(slot); },
                        [this](float) { OnConvertAmountSliderValueChanged(); });
}

void ResourceConvertSystem::OnGameStart() {
    isStarted = true;
    entityManager->Foreach<ResourceConverterGroup>([&](ResourceConverterGroup& group) { SeatWorkers(*group.data1); });
}

void ResourceConvertSystem::OnPlayerEnter(Entity& entity, const Collider& other) {
    if (!ComponentBehind<PlayerInputCompoennt>(other)) return;
    currentStayingConverter = &entity.Get<ResourceConverterComponent>();
    // Comes after the converter is set, since the call returns at once without one. It brings the
    // amount and the slider in line with what the player owns now.
    OnChangedCurrencyAmount(currentStayingConverter->sourceType);
    canvas1->UpdateAutoGeneratingPanels(*currentStayingConverter);
}

void ResourceConvertSystem::OnPlayerExit(Entity&, const Collider& other) {
    if (ComponentBehind<PlayerInputCompoennt>(other)) currentStayingConverter = nullptr;
}

int ResourceConvertSystem::GetConvertAmount() const {
    if (!currentStayingConverter) return 0;
    // A slider that was set to 7/23 must give 7 of 23, though a float holds a little less than that.
    constexpr double RoundingSlack = 1 + static_cast<double>(std::numeric_limits<float>::epsilon());
    const double owned = gameEvent->GetCurrentCurrencyAmount(currentStayingConverter->sourceType);
    // The cast rounds down, and the cap keeps the slack from asking for too much: a full slider
    // with 10000000 owned would otherwise give 10000001.
    return static_cast<int>(std::min(canvas1->convertSliderValue() * owned * RoundingSlack, owned));
}

// Needs a current converter, which the callers check. The amount is at least 1 even if nothing is
// owned, and source and result are always equal.
void ResourceConvertSystem::SetConvertAmount(int amount) const {
    amount = std::max(amount, 1);
    currentStayingConverter->sourceReqAmount = currentStayingConverter->destGetAmount = amount;
    canvas1->UpdateConvertAmount(amount);
}

void ResourceConvertSystem::OnConvertAmountSliderValueChanged() const {
    if (currentStayingConverter) SetConvertAmount(GetConvertAmount());
}

void ResourceConvertSystem::OnChangedCurrencyAmount(const Asset<CurrencyModel>& currency) const {
    const ResourceConverterComponent* converter = currentStayingConverter;
    if (!converter || !canvas1->isShow() || !IsSameItem(currency, converter->sourceType)) return;
    const int owned = gameEvent->GetCurrentCurrencyAmount(currency);
    // Lowers a request that is no longer covered: 10 requested with 7 left becomes 7. With 0 left
    // it becomes 1, and as 0 is less than 1 the next line disables converting. If the player gains
    // currency instead, the request stays and only the slider moves.
    if (converter->sourceReqAmount >= owned) SetConvertAmount(owned);
    canvas1->UpdateInteractable(owned >= converter->sourceReqAmount);
    canvas1->UpdateSliderValue(converter->sourceReqAmount, owned);
}

void ResourceConvertSystem::OnClickedConvertButton() const {
    if (!currentStayingConverter) return;                      // the sheet is closing behind the player
    const int amount = currentStayingConverter->destGetAmount; // paying may lower it
    // Payment comes first, and if it is refused nothing is granted.
    if (!gameEvent->onConsumeCurrency(currentStayingConverter->sourceType, currentStayingConverter->sourceReqAmount))
        return Log::Error("[ResourceConvertSystem.OnClickedConvertButton] The button was clicked unexpectedly.");
    Grant(currentStayingConverter->destType, amount);
}

// Starts the effect at the converter's place on the screen, so a current converter is needed here
// as well.
void ResourceConvertSystem::Grant(const Asset<CurrencyModel>& currency, int amount) const {
    const Vector2 from = Camera::Main().WorldToScreenPoint(currentStayingConverter->owner->transform->Position());
    gameEvent->onGetCurrencyEffectable(from, currency, amount);
}

// An assigned slot needs something to collect, an unassigned one a follower to post.
bool ResourceConvertSystem::IsAutoGeneratePanelsButtonInteractable(const Slot& slot) const {
    return slot.saveData->assigned ? slot.saveData->holdingAmount > 0 : Leader().followers.Count() > 0;
}

void ResourceConvertSystem::OnClickedAutoGeneratePanelsButton(int panelIndex) {
    if (!currentStayingConverter) return;
    Slot& slot = currentStayingConverter->autoGeneratingDatas.at(panelIndex);
    // Checked again, as the button may have been painted before the last follower left or the slot
    // was emptied.
    if (!IsAutoGeneratePanelsButtonInteractable(slot)) return;
    if (!slot.saveData->assigned) return AssignToResouceConverter(slot);

    // Empties the slot before the grant begins, so the same units cannot be handed out twice.
    Grant(slot.targetModel, std::exchange(slot.saveData->holdingAmount, 0));
    gameEvent->onForceSave();
}

void ResourceConvertSystem::AssignToResouceConverter(Slot& slot) {
    // Saved before the walk, so that leaving the game on the way does not lose the post;
    // SeatWorkers fills it on the next start.
    slot.saveData->assigned = true;
    gameEvent->onForceSave();

    // There is at least one follower, since the click handler has checked it. It is picked before
    // onLostFollower takes it from the group.
    FollowerComponent& follower = *Leader().followers.Items().back();
    gameEvent->onLostFollower(Leader(), {&follower});
    follower.trigger->SetEnabled(false);
    gameEvent->onTweenActivate(AssignToResourceConverterIE(slot, follower));
}

// Slot and follower are held by reference and must outlive the walk.
Routine ResourceConvertSystem::AssignToResourceConverterIE(Slot& slot, FollowerComponent& follower) {
    NavMeshAgent& agent = *follower.navMeshAgent;
    // With a stopping distance of its own the agent could halt short of ArrivalDistance and wait
    // out the full 5 seconds. The old value is put back below, because the object is reused.
    const float stoppingDistance = std::exchange(agent.stoppingDistance, 0);
    agent.SetDestination(slot.workingPositionTransform->Position());
    float walked = 0;
    while (walked < LongestWalk && agent.RemainingDistance() > ArrivalDistance) {
        co_await NextFrame();
        walked += TweenSystem::timeInFrame();
    }
    agent.stoppingDistance = stoppingDistance;
    // Runs after an arrival and after a timeout alike, and the worker appears exactly at the post
    // in both cases.
    AssignFriend(slot, follower);
}

void ResourceConvertSystem::SeatWorkers(ResourceConverterComponent& converter) const {
    std::vector<Slot*> posts;
    // Skips posts that already have a worker, so a repeated call does not seat a second one.
    for (Slot& slot : converter.autoGeneratingDatas)
        if (slot.saveData->assigned && !slot.friendViewEntity) posts.push_back(&slot);
    const std::vector<FollowerComponent*> followers = Leader().followers.Get(static_cast<int>(posts.size()));
    // Goes by the followers that were found: with three posts and two followers, the third post
    // gets no worker in view. The list is a separate vector, so removing followers here does not
    // disturb it.
    for (size_t i = 0; i < followers.size(); ++i) AssignFriend(*posts[i], *followers[i]);
}

// Replaces the follower with a worker from the pool. Setting friendViewEntity is what marks the
// post as taken for SeatWorkers.
void ResourceConvertSystem::AssignFriend(Slot& slot, FollowerComponent& follower) const {
    follower.navMeshAgent->SetEnabled(false);
    gameEvent->onRemovedEntity(*follower.owner);
    follower.trigger->SetEnabled(true); // for whichever minion the pool makes of it next

    slot.friendViewEntity = &gameFunction->onSpawnEntityFromPool(friendPrefab);
    PutToWork(slot, *slot.friendViewEntity);
}

// Looked up on each call, and requires that the player exists.
LeaderComponent& ResourceConvertSystem::Leader() const {
    return *entityManager->RequireFirst<PlayerGroup>().data5;
}

} // namespace Borvale
