/*
 * Plays the trip as routines awaited one after another: the player walks to the seat and sits
 * down, drives off, crosses to the partner sleigh behind the loading view, drives in and gets up.
 * Control is withheld from the first stage to the last. Board turns off movement, physics and
 * camera following and GetUp turns them on again, so neither can be left out or moved. During the
 * drives the player is a child of the seat.
 */
#include "borvale/data/PartnerOf.h"
#include "borvale/data/components/FastTravelPointComponent.h"
#include "borvale/data/views/SleighRenderer.h"
#include "borvale/travel/BVFastTravelSystem.h"
#include "borvale/travel/FastTravelCanvas.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ecs/system/EntityManager.h"
#include "venmora/ingame/camera/CameraFollowerComponent.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/ingame/follow/LeaderComponent.h"
#include "venmora/ingame/human/HumanComponent.h"
#include "venmora/ingame/movement/MoveComponent.h"
#include "venmora/ingame/movement/MoveSystem.h"

namespace Borvale {

namespace {

constexpr float DriveTime = 2;
constexpr float DriveLength = 10;

// Moves the sleigh's model between two distances ahead of its place.
Routine Drive(SleighRenderer& sleigh, float from, float to, const AnimationCurve& ease) {
    // Only the model moves; the sleigh's own transform stays put as the point to measure from.
    // From 0 to 10, an eased value of 0.5 puts the model 5 ahead. The sleigh and the curve are
    // held by reference and must outlive the tween.
    return TweenSystem::Tween(DriveTime, [&sleigh, &ease, from, to](float progress) {
        const Vector3 ahead = sleigh.transform->Forward() * Lerp(from, to, ease.Evaluate(progress));
        sleigh.sleighViewRoot->SetPosition(sleigh.transform->Position() + ahead);
    });
}

} // namespace

Routine BVFastTravelSystem::FastTravelEffectIE(FastTravelPointComponent& travelingPoint) {
    auto& departure = travelingPoint.owner->gameObject->RequireComponent<SleighRenderer>();
    // Taken before boarding, while the player still stands on the ground; CrossOver needs this
    // height at the far end.
    const float groundHeight = player->transform->Position().y;
    gameEvent->onChangePlayable(false);
    co_await Board(departure);
    co_await DriveOff(departure);

    const Entity* partner = PartnerOf(*entityManager, travelingPoint);
    // With no partner the departing sleigh also serves as the arrival, so it drives back in and
    // the player gets up and regains control there.
    SleighRenderer& arrival = partner ? partner->gameObject->RequireComponent<SleighRenderer>() : departure;
    if (partner)
        co_await CrossOver(departure, arrival, groundHeight);
    else
        Log::Error("[BVFastTravelSystem.FastTravelEffectIE] Another point not found.");

    co_await DriveIn(arrival);
    co_await GetUp(arrival);
    gameEvent->onChangePlayable(true);
}

Routine BVFastTravelSystem::Board(SleighRenderer& sleigh) const {
    // Squared: the walk ends about 0.32 from the seat, measured on the ground plane.
    constexpr float SqrReach = 0.1f;
    Transform& rider = *player->transform;
    const Transform& seat = *sleigh.playerSittingRoot;
    auto& move = player->Get<MoveComponent>();

    // A slow frame may step right over the seat, which counts as being there too.
    const Vector3 firstWay = X0Z(seat.Position() - rider.Position());
    // If the first way is (2, 0, 0) and a long step ends 0.5 past the seat, the way is now (-0.5,
    // 0, 0). The product is -1 and the loop ends, though 0.25 is still beyond reach.
    for (Vector3 way = firstWay; SqrLength(way) > SqrReach && glm::dot(way, firstWay) > 0;
         way = X0Z(seat.Position() - rider.Position())) {
        move.direction = Normalized(way);
        move.currentSpeedNormalized = 1;
        co_await NextFrame();
    }

    SetCameraFollowing(false);
    // Walking and physics are shut off before the tween, which sets the position by hand and would
    // otherwise have to compete with them.
    StopMoving(move);
    move.enable = false;
    move.rigidbody->isKinematic = true;
    rider.SetRotation(LookRotation(X0Z(sleigh.transform->Forward())));
    player->Get<HumanComponent>().animator->SetBool("Sitting", true);
    // Each step starts from where the rider is by then, not from where the tween began, so the gap
    // closes faster than evenly; progress 1 gives the seat itself.
    co_await TweenSystem::Tween(
        1, [&](float progress) { rider.SetPosition(Lerp(rider.Position(), seat.Position(), progress)); });
}

Routine BVFastTravelSystem::DriveOff(SleighRenderer& sleigh) const {
    player->transform->SetParent(sleigh.playerSittingRoot.Get());
    player->Get<HumanComponent>().animator->CrossFade("SittingAndPointing", 0.1f);
    canvas1->loadingSlider->SetValue(0);
    // Not awaited, so it runs beside the drive: the loading view appears one second into the two.
    gameEvent->onTweenActivate(TweenSystem::Delay(1, [this] { canvas1->loadingViewRoot->SetActive(true); }));
    co_await Drive(sleigh, 0, DriveLength, Ease().easeIn);
}

// Behind the loading view.
Routine BVFastTravelSystem::CrossOver(SleighRenderer& from, SleighRenderer& to, float groundHeight) const {
    Transform& rider = *player->transform;
    // Let go of the seat first, so that putting the departing model back does not carry the rider
    // along.
    rider.SetParent(nullptr);
    co_await NextFrame();

    from.sleighViewRoot->SetLocalPosition({});
    rider.SetParent(to.playerSittingRoot.Get());
    // At ground height for now, so the camera settles on a standing player's level; the rider is
    // moved into the seat after that.
    rider.SetPosition(X0Z(to.playerSittingRoot->Position()) + Axis::Up * groundHeight);
    rider.SetRotation(LookRotation(X0Z(to.transform->Forward())));
    co_await NextFrame();

    // The camera jumps to the destination and waits there.
    SetCameraFollowing(true);
    co_await NextFrame();
    SetCameraFollowing(false);
    co_await NextFrame();

    rider.SetLocalPosition({});
    // Awaited, so the cells about the destination are spawned before the followers are brought and
    // the view is lifted.
    co_await gameEvent->onRestartPreGenerate(rider,
                                             [this](float progress) { canvas1->loadingSlider->SetValue(progress); });
    canvas1->loadingSlider->SetValue(1);
    co_await NextFrame();

    BringFollowers();
    co_await gameEvent->fncCleanMemory();
}

Routine BVFastTravelSystem::DriveIn(SleighRenderer& sleigh) const {
    // This is no coroutine: the hiding starts as soon as it is called, and the caller awaits the
    // routine that Drive returns.
    canvas1->loadingViewAnimator->Play("Hide");
    return Drive(sleigh, DriveLength, 0, Ease().easeOut);
}

Routine BVFastTravelSystem::GetUp(SleighRenderer& sleigh) const {
    auto& move = player->Get<MoveComponent>();
    sleigh.sleighViewRoot->SetLocalPosition({});
    move.rigidbody->isKinematic = false;
    player->Get<HumanComponent>().animator->SetBool("Sitting", false);
    // Leaves a second for standing up before the player is detached and can walk again.
    co_await TweenSystem::WaitTime(1);

    player->transform->SetParent(nullptr);
    SetCameraFollowing(true);
    move.enable = true;
}

void BVFastTravelSystem::BringFollowers() const {
    constexpr float Scatter = 5;
    const Vector3 center = player->transform->Position();
    for (FollowerComponent* follower : player->Get<LeaderComponent>().followers) {
        const Vector3 guess = center + Random::InsideUnitSphere() * Scatter;
        // The guess lies within 5 of the player and the search reaches 5 further, so a follower
        // may land up to 10 away. Where nothing walkable is found it goes to the player's own
        // position.
        follower->navMeshAgent->Warp(Navigation::SamplePosition(guess, Scatter).value_or(center));
    }
}

void BVFastTravelSystem::SetCameraFollowing(bool isFollowing) const {
    gameEvent->onSetCamera(isFollowing ? &player->Get<CameraFollowerComponent>() : nullptr, Camera::Main());
}

} // namespace Borvale
