#pragma once

#include "engine/base/Math.h"
#include "venmora/outgame/mission/QuestPlugIns.h"

namespace Borvale {

// Lists below the quest panel what the next level of a building still costs. Each row leaves when it is paid.
class BN_TQR_ShowBuildReqCurrencyList : public ATQStartResponseAttribute {
public:
    void OnTutorialQuestStarted(TutorialQuestDefinition&, AGameSystem& calledSystem, bool isPrepare) override;
    void OnTutorialQuestEnded(TutorialQuestDefinition&, AGameSystem& calledSystem, bool isPrepare) override;

    Vector2Int targetPosition; // a bound building is not found, so release it first

    REFLECT(BN_TQR_ShowBuildReqCurrencyList, ATQStartResponseAttribute, targetPosition)
};

} // namespace Borvale
