/*
 * Finds the entity that a quest is about and, for the camera responses, shows it for a moment.
 * Building and tag targets are searched afresh at each request, so the answer can change as the
 * player moves. The cell response instead picks its target once, at the quest's start, and keeps
 * it until the end.
 */
#include "borvale/quests/FocusResponses.h"

#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/views/FocusTag.h"
#include "borvale/quests/QuestStage.h"
#include "borvale/quests/ReachPosChecker.h"
#include "engine/base/Log.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ingame/camera/CameraFollowerComponent.h"
#include "venmora/outgame/mission/TutorialQuestDefinition.h"

namespace Borvale {
namespace {

constexpr float FocusSeconds = 1;

} // namespace

// Responses are asked in their order in the quest, and one that has no target now is passed over.
// If the first gives null and the second an entity, the second wins.
Entity* FocusTargetOf(const TutorialQuestDefinition& quest, AGameSystem& calledSystem) {
    for (const auto* response : quest.Responses<ITutorialFocusRespo>())
        if (Entity* target = response->GetTarget(calledSystem)) return target;
    return nullptr;
}

void ACameraFocusResponse::OnTutorialQuestStarted(TutorialQuestDefinition&, AGameSystem& calledSystem, bool isPrepare) {
    if (!isPrepare && isPlayOnTutoStarted) PlayFocus(calledSystem);
}

void ACameraFocusResponse::OnTutorialQuestUIClicked(TutorialQuestDefinition&, AGameSystem& calledSystem) {
    // A tap does nothing while play is switched off, so it cannot start a camera move then.
    if (calledSystem.gameStat->playable) PlayFocus(calledSystem);
}

void ACameraFocusResponse::PlayFocus(AGameSystem& calledSystem) const {
    const Entity* target = GetTarget(calledSystem);
    if (!target) return OnTargetMissing();
    calledSystem.gameEvent->onFocusCamera(target->GetComponent<CameraFollowerComponent>(), *target->gameObject,
                                          TweenSystem::WaitTime(FocusSeconds), nullptr);
}

Entity* BN_TQR_FocusBuilding::GetTarget(AGameSystem& calledSystem) const {
    const auto closestTo = [&](const Vector3& point) {
        return calledSystem.entityManager->GetClosestEntityToPointFromPredicate<ConstructionGroup>(
            point, [this](const Entity& entity) {
                // The id needs only to contain the base, so "Mill" would match "BigMill_2". With
                // levels 1 and 2 listed, a building at level 3 is rejected.
                const auto& building = entity.Get<BuildingComponent>();
                return building.id.find(targetIDBase) != std::string::npos &&
                       (targetLevelList.empty() || std::ranges::count(targetLevelList, building.currentLevel) > 0);
            });
    };
    switch (targetMode) {
    case TargetMode::ClosestFromPlayer: return closestTo(QuestStage::Player(calledSystem).Position());
    case TargetMode::ClosestFromFixedPosition: return closestTo(fixedPosition);
    }
    // Reached only with a value outside the enum, since both modes return above.
    Log::Error("BN_TQR_FocusBuilding: target mode not found");
    return nullptr;
}

void BN_TQR_FocusBuilding::OnTargetMissing() const {
    Log::Warning("BN_TQR_FocusCamera: target entity not found");
}

Entity* BN_TQR_FocusEntity::GetTarget(AGameSystem& calledSystem) const {
    const EntityManager& entities = *calledSystem.entityManager;
    const auto isTagged = [this](const Entity& entity) {
        // Entities without a tag are common in this group, so the pointer is tested before the
        // name is read.
        const auto* tag = entity.gameObject->GetComponent<FocusTag>();
        return tag && tag->tagName == targetFocusTag;
    };
    const auto closestTo = [&](const Vector3& point) {
        return entities.GetClosestEntityToPointFromPredicate<CameraFollowerGroup>(point, isTagged);
    };
    switch (targetMode) {
    // This mode ignores distance and takes the first match in the group's own order.
    case TargetMode::GetFirst: return entities.GetFirstFromPredicate<CameraFollowerGroup>(isTagged);
    case TargetMode::ClosestFromPlayer: return closestTo(QuestStage::Player(calledSystem).Position());
    case TargetMode::ClosestFromFixedPosition: return closestTo(fixedPosition);
    }
    Log::Error("BN_TQR_FocusCamera: target mode not found");
    return nullptr;
}

// Until this has run live, GetTarget returns null, so a response that asks for the focus target
// must come after this one. The checker gets the progress event, the quest and the radius, and
// reports the arrival by itself.
void BN_TQR_FocusAnyPos::OnTutorialQuestStarted(TutorialQuestDefinition& questDefinition, AGameSystem& calledSystem,
                                                bool isPrepare) {
    if (isPrepare) return;
    const Vector3 point = QuestStage::CellPoint(calledSystem, targetPosition);
    ReachPosChecker& checker = Instantiate(reachPosCheckerPrefab);
    checker.transform->SetPosition(point);
    checker.Init(calledSystem.gameEvent->onMissionProgressed, questDefinition, radius);
    reachPosCheckerInstance = checker;

    // The player may be standing there, but is no place to point at.
    std::vector<Entity*> standing = QuestStage::CameraFollowersAt(point);
    // Player returns a transform, so the player's entity is recognised by comparing transforms.
    std::erase_if(standing, [&](const Entity* each) { return each->transform == &QuestStage::Player(calledSystem); });
    // On an empty cell the checker's own object becomes the target, so there is something to point
    // at either way.
    Entity& target = standing.empty() ? QuestStage::AddBareEntity(*checker.gameObject) : *standing.back();
    // The Ref is tied to the lifetime of the target's object, which this response may not own.
    entity = {&target, target.gameObject->GetLifetime()};
}

void BN_TQR_FocusAnyPos::OnTutorialQuestEnded(TutorialQuestDefinition&, AGameSystem&, bool isPrepare) {
    // Without a checker the quest was never started live, and there is nothing to undo.
    if (isPrepare || !reachPosCheckerInstance) return;
    reachPosCheckerInstance->gameObject->Destroy();
    // From here on FocusTargetOf passes over this response.
    entity = nullptr;
}

} // namespace Borvale
