#pragma once

#include "engine/base/Math.h"
#include "venmora/outgame/mission/QuestPlugIns.h"

namespace Borvale {

// Binds the buildings on some cells, which switches them off, or releases them with a pop. No save holds this: it comes
// back with the replay of the quests that have been passed.
class BN_TQR_BindBuildingActive : public ATQStartResponseAttribute {
public:
    static constexpr const char* BINDPARENT_NAME = "ActiveBinder";

    void OnTutorialQuestStarted(TutorialQuestDefinition&, AGameSystem& calledSystem, bool isPrepare) override;

    std::vector<Vector2Int> targetMapPositions;
    std::vector<bool> keepRendererActiveModes; // for each of those, whether the model of a bound building stays
    bool isActive = true;                      // false binds

    REFLECT(BN_TQR_BindBuildingActive, ATQStartResponseAttribute, targetMapPositions, keepRendererActiveModes, isActive)

private:
    void Bind(AGameSystem& calledSystem, BuildingComponent& building, size_t index) const;
};

} // namespace Borvale
