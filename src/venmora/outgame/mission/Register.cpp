/*
 * Adds the concrete quest and view types to the registry; the bases with protected constructors
 * stay out.
 */
#include "venmora/outgame/mission/Register.h"

#include "engine/scene/Register.h"
#include "venmora/outgame/mission/MissionViews.h"

namespace Venmora::OutGame {

void RegisterMissionTypes(TypeRegistry& types) {
    types.Add<TutorialQuestDefinition, RewardItemView, RewardListView, CurrentTutorialQuestView, TutorialQuestUI>();
}

} // namespace Venmora::OutGame
