#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Template.h"
#include "venmora/outgame/mission/QuestPlugIns.h"

#include <array>

// The start responses that say where a quest takes place.
namespace Borvale {

class ReachPosChecker;

class ITutorialFocusRespo {
public:
    virtual ~ITutorialFocusRespo() = default;
    // Null when there is none now.
    virtual Entity* GetTarget(AGameSystem& calledSystem) const = 0;
};

// The first target that any of the quest's responses names; null when none does.
Entity* FocusTargetOf(const TutorialQuestDefinition& quest, AGameSystem& calledSystem);

// Base of those that show their target with the camera for a moment, at the start and on a tap on the panel.
class ACameraFocusResponse : public ATQStartResponseAttribute,
                             public ITutorialQuestUIClickedResponse,
                             public ITutorialFocusRespo {
public:
    void OnTutorialQuestStarted(TutorialQuestDefinition&, AGameSystem& calledSystem, bool isPrepare) override;
    void OnTutorialQuestUIClicked(TutorialQuestDefinition&, AGameSystem& calledSystem) override;

    bool isPlayOnTutoStarted = true;

    REFLECT(ACameraFocusResponse, ATQStartResponseAttribute, isPlayOnTutoStarted)

private:
    void PlayFocus(AGameSystem& calledSystem) const;
    virtual void OnTargetMissing() const {}
};

// The closest building of a kind.
class BN_TQR_FocusBuilding : public ACameraFocusResponse {
public:
    enum class TargetMode { ClosestFromPlayer, ClosestFromFixedPosition };

    Entity* GetTarget(AGameSystem& calledSystem) const override;

    std::string targetIDBase;         // any part of its id
    std::vector<int> targetLevelList; // empty for every level
    TargetMode targetMode = TargetMode::ClosestFromPlayer;
    Vector3 fixedPosition;

    REFLECT(BN_TQR_FocusBuilding, ACameraFocusResponse, targetIDBase, targetLevelList, targetMode, fixedPosition)

private:
    void OnTargetMissing() const override;
};

// An entity with a certain FocusTag.
class BN_TQR_FocusEntity : public ACameraFocusResponse {
public:
    enum class TargetMode { GetFirst, ClosestFromPlayer, ClosestFromFixedPosition };

    Entity* GetTarget(AGameSystem& calledSystem) const override;

    std::string targetFocusTag;
    TargetMode targetMode = TargetMode::ClosestFromPlayer;
    Vector3 fixedPosition;

    REFLECT(BN_TQR_FocusEntity, ACameraFocusResponse, targetFocusTag, targetMode, fixedPosition)
};

// A cell, which advances the quest when the player gets there.
class BN_TQR_FocusAnyPos : public ATQStartResponseAttribute, public ITutorialFocusRespo {
public:
    void OnTutorialQuestStarted(TutorialQuestDefinition& questDefinition, AGameSystem& calledSystem,
                                bool isPrepare) override;
    void OnTutorialQuestEnded(TutorialQuestDefinition&, AGameSystem&, bool isPrepare) override;
    Entity* GetTarget(AGameSystem&) const override { return entity.Get(); }

    Vector2Int targetPosition;
    Template<ReachPosChecker> reachPosCheckerPrefab;
    float radius = 1;

    REFLECT(BN_TQR_FocusAnyPos, ATQStartResponseAttribute, targetPosition, reachPosCheckerPrefab, radius)

private:
    Ref<Entity> entity; // what stands on the cell, or else the checker
    Ref<ReachPosChecker> reachPosCheckerInstance;
};

constexpr auto Enumerators(BN_TQR_FocusBuilding::TargetMode) {
    using enum BN_TQR_FocusBuilding::TargetMode;
    return std::array{ClosestFromPlayer, ClosestFromFixedPosition};
}

constexpr auto Enumerators(BN_TQR_FocusEntity::TargetMode) {
    using enum BN_TQR_FocusEntity::TargetMode;
    return std::array{GetFirst, ClosestFromPlayer, ClosestFromFixedPosition};
}

} // namespace Borvale
