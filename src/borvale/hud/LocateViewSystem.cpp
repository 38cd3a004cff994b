/*
 * Show takes a marker from the pool, dresses it with the target's icon and colour and adds a task;
 * Hide undoes this. In between, every update places each marker afresh from the positions of
 * player and target. Nothing moves until the game has started and the player is known.
 */
#include "borvale/hud/LocateViewSystem.h"

#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/views/LocateViewTarget.h"
#include "borvale/hud/LocateView.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/hub/GameEvent.h"
#include "venmora/ingame/common/ElementPool.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {
namespace {

// Its minimum is below 0, so the test in Point treats it as no range and goes by the target's
// visibility.
constexpr Range<float> NoRange{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};

void Point(const LocateView& view, const Vector3& from, const LocateViewTarget& target) {
    const Vector3 way = target.transform->Position() - from;
    const float distance = glm::length(way);
    // The marker never goes past its target: with a playerDistance of 5 and a target 3 away, it
    // sits on the target.
    view.transform->SetPosition(from + Normalized(way) * std::clamp(target.playerDistance, 0.0f, distance));
    // A target along +z gives 0 degrees and one along +x gives -90. Height plays no part in the
    // angle, though it counts in the distance.
    view.arrowRoot->transform->SetLocalRotation(Euler({0, 0, -glm::degrees(std::atan2(way.x, way.z))}));
    view.distanceText->SetText(fmt::format("{}m", std::lround(distance)));

    const bool hasRange = target.showRange.min > 0;
    view.animator->SetBool("Show", hasRange ? target.showRange.IsInRange(distance) : !target.rendererOne->IsVisible());
}

} // namespace

LocateViewSystem::LocateViewSystem(const BV_ResourceData& resources) : locateViewPrefab(resources.locateViewPrefab) {}

void LocateViewSystem::SetupEvents() {
    gameEvent->onShowLocateView.Subscribe(this, &LocateViewSystem::Show);
    gameEvent->onHideLocateView.Subscribe(this, &LocateViewSystem::Hide);
    gameEvent->onGameStart.Subscribe(this, [this] { playerEntity = entityManager->GetFirst<PlayerGroup>(); });
}

void LocateViewSystem::OnUpdate(float) {
    if (!playerEntity) return;
    for (const auto& [target, view] : locateTaskList) Point(*view, playerEntity->transform->Position(), *target);
}

void LocateViewSystem::Show(LocateViewTarget& target, const std::optional<Range<float>>& showRange,
                            float playerDistance) {
    LocateView& view = TakeFromPool(locateViewPool, locateViewPrefab, nullptr);
    view.icon->sprite = target.Data().Sprite();
    view.bgImage->color = target.Data().BgColor();
    // Range and distance are kept on the target, not in the task, so showing the same target again
    // changes its older markers as well.
    target.showRange = showRange.value_or(NoRange);
    target.playerDistance = playerDistance;
    view.gameObject->SetActive(true);
    locateTaskList.push_back({target, view});
}

void LocateViewSystem::Hide(LocateViewTarget& target) {
    const auto newest = std::find_if(locateTaskList.rbegin(), locateTaskList.rend(),
                                     [&](const LocateTask& task) { return task.target == &target; });
    if (newest == locateTaskList.rend()) return;
    ReturnToPool(locateViewPool, *newest->view);
    // The base of a reverse iterator lies one element further on, so it is advanced first. For the
    // last of three tasks this yields index 2, the task itself.
    locateTaskList.erase(std::next(newest).base());
}

} // namespace Borvale
