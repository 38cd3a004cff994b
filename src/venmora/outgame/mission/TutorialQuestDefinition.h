#pragma once

#include "venmora/common/InspectorAttributes.h"
#include "venmora/outgame/mission/AMissionDefinition.h"
#include "venmora/outgame/mission/QuestPlugIns.h"

namespace Venmora::OutGame {

// One step of the chain that leads the player through the first run.
class TutorialQuestDefinition : public AMissionDefinition, public IObjectName {
public:
    using Rewards = SelectableReferences<ARewardItemAttribute>;

    std::string ObjectName() const override { return description; }

    // The start responses of that class or interface, in order.
    template <class Kind = ATQStartResponseAttribute>
    std::vector<Kind*> Responses() const {
        return actOnStarted.template OfKind<Kind>();
    }

    SelectableReferences<ATQStartResponseAttribute> actOnStarted;
    Rewards rewards;

    REFLECT(TutorialQuestDefinition, AMissionDefinition, actOnStarted, rewards)
};

} // namespace Venmora::OutGame
