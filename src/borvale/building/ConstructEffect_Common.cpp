/*
 * Sends the nearest followers to a building and keeps them at work until the job is done or time
 * runs out. The main routine locks the player's controls, sends the helpers and then only polls;
 * an arrival starts a repair routine of its own, and the last one starts the countdown to the end.
 * All of them share one Crew, whose isDismissed flag ends them together. A level that asks for no
 * helpers skips the whole show.
 */
#include "borvale/building/ConstructEffect_Common.h"

#include "borvale/building/BuildingHelpers.h"
#include "borvale/data/assets/TakeRequirementDefinition.h"
#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "borvale/data/components/ToolUserComponent.h"
#include "borvale/data/views/MiningToolView.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/base/Log.h"
#include "venmora/common/AnimatorExtensions.h"
#include "venmora/common/GameObjectExtensions.h"
#include "venmora/common/TransformExtensions.h"
#include "venmora/ecs/glue/AnimationEventHandler.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {
namespace {

constexpr float TimeoutSeconds = 30;
constexpr float WorkSeconds = 1.5f; // after the last helper has arrived
constexpr AnimatorName Constructing = "Constructing";
// By ConstructAnimationID: the name of the animator's state, and of the tool's object.
constexpr std::array AnimationNames{"Repairing"};

Animator& AnimatorOf(const Entity& helper) {
    return *helper.Get<HumanComponent>().animator;
}

// What the level that was just paid for asked.
int RequiredHelpers(const BuildingComponent& building) {
    // The level has already been raised when the effect runs, so the price that was paid is one
    // below: a building now at level 1 reads entry 0. Without a take point, a definition or an
    // entry the answer is 0, and the effect is skipped.
    const auto* point = building.owner->GetComponent<CurrencyTakePointComponent>();
    if (!point || !point->reqDefinition) return 0;
    const CurrencyTakeData* price = point->reqDefinition->GetData(building.currentLevel - 1);
    return price ? price->reqFriend : 0;
}

// Gives those who got a work place.
Assignees SendNearestFollowers(AGameSystem& system, const Entity& site, size_t count) {
    const PlayerGroup& player = system.entityManager->RequireFirst<PlayerGroup>();
    Assignees helpers;
    for (const FollowerComponent* follower : player.data5->followers)
        helpers.push_back(&follower->owner->Get<AssigneeComponent>());
    std::ranges::sort(helpers, {}, [&](const AssigneeComponent* helper) {
        return SqrLength(helper->owner->transform->Position() - site.transform->Position());
    });
    // With five followers and a count of 3 the three nearest stay; with two followers both go. The
    // count must not be negative, which the caller ensures by leaving early at zero or below.
    helpers.resize(std::min(helpers.size(), count));
    return system.gameEvent->onForceAssign(player.entity->Get<AssignerComponent>(), helpers,
                                           site.Get<AssignTargetComponent>());
}

} // namespace

// The helpers of one build.
struct ConstructEffect_Common::Crew {
    void Dismiss(const std::function<void()>& sendBack) {
        // Both the countdown and the timeout may get here, and only the first call acts. The flag
        // also stops the repair loops and the waiting routine at their next look.
        if (std::exchange(isDismissed, true)) return;
        if (sendBack) sendBack();
        for (const AssigneeComponent* helper : helpers) AnimatorOf(*helper->owner).SetBool(Constructing, false);
        // A focus hands control back itself, once the camera has returned.
        if (!hub.getFocusing()) hub.onChangePlayable(true);
    }

    const GameEvent& hub;
    const Entity& site;
    Assignees helpers;
    size_t arrivals = 0;
    bool isDismissed = false;
};

Routine ConstructEffect_Common::ConstructEffectIE(AGameSystem& calledSystem, BuildingComponent& building) {
    const int wanted = RequiredHelpers(building);
    if (wanted <= 0) co_return;

    const Entity& site = *building.owner;
    auto& target = site.Get<AssignTargetComponent>();
    calledSystem.gameEvent->onChangePlayable(false);
    // Shared, because the arrival callback, the repair routines and the countdown hold on to it as
    // well. The crew itself only refers to the event hub and the site, which have to outlive it.
    const auto crew =
        std::make_shared<Crew>(*calledSystem.gameEvent, site, SendNearestFollowers(calledSystem, site, wanted));
    for (const AssigneeComponent* helper : crew->helpers)
        AnimatorOf(*helper->owner).SetInteger("ConstructAnimID", static_cast<int>(animationID));

    // Without work places nobody is sent, and the build waits out its time.
    auto* places = ModuleOf<AssignTarget_FollowerBuilding>(&target);
    if (places)
        places->onAssignAnimationComplete = [this, crew, &target](FollowerComponent& helper, auto sendBack) {
            // The callback stays set after the build, so a late arrival has to find out here that
            // the crew is done.
            if (crew->isDismissed) return;
            crew->hub.onTweenActivate(RepairIE(crew, *helper.owner));
            // With three helpers the first two arrivals stop here and the third starts the
            // countdown.
            if (++crew->arrivals < crew->helpers.size()) return;
            crew->hub.onTweenActivate(TweenSystem::Delay(
                WorkSeconds, [crew, sendBack, &target] { crew->Dismiss([&] { sendBack(target); }); }));
        };

    for (float waited = 0; waited <= TimeoutSeconds; waited += TweenSystem::timeInFrame()) {
        co_await NextFrame();
        if (crew->isDismissed) co_return;
    }
    Log::Warning("ConstructEffect_Common: Timeout");
    crew->Dismiss(places ? places->onInterrupt : nullptr);
}

Routine ConstructEffect_Common::RepairIE(std::shared_ptr<const Crew> crew, Entity& helper) const {
    if (crew->isDismissed) co_return;
    AnimatorOf(helper).SetBool(Constructing, true);
    if (rightHandToolPrefab && helper.Has<ToolUserComponent>()) ShowHandTool(helper);

    while (!crew->isDismissed) {
        Vector3 work = crew->site.transform->Position();
        work.y = helper.transform->Position().y;
        LookAtAsLerp(*helper.transform, work, TweenSystem::timeInFrame() * Resources().rotateSpeedPower);
        co_await NextFrame();
    }
}

void ConstructEffect_Common::ShowHandTool(Entity& helper) const {
    // A new animation ID needs its name in the table, as at() throws for an index beyond the end.
    const std::string_view name = AnimationNames.at(static_cast<size_t>(animationID));
    Transform& hand = *helper.Get<ToolUserComponent>().rightHandRoot;
    // The tool stays in the hand between builds and is found again by its name. Making a second
    // one would also subscribe the listeners below once more.
    if (GameObject* kept = hand.gameObject->Find(name)) return kept->SetActive(true);

    MiningToolView* tool = &Instantiate(rightHandToolPrefab, &hand);
    tool->gameObject->name = name;
    ListenStateExit(AnimatorOf(helper), tool, [tool, work = AnimatorName::Of(name)](AnimatorName state) {
        if (state == work) tool->gameObject->SetActive(false);
    });

    auto& blows = AnimatorOf(helper).gameObject->RequireComponent<AnimationEventHandler>();
    blows.Claim(helper);
    blows.onAnimationEventActivate.Subscribe(tool,
                                             [tool](Entity&) { Reactivate(*tool->vFXHitDebrisPlayer->gameObject); });
}

} // namespace Borvale
