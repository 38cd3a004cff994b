#pragma once

#include "venmora/common/InspectorAttributes.h"
#include "venmora/outgame/mission/AMissionDefinition.h"
#include "venmora/outgame/mission/QuestPlugIns.h"

namespace Venmora::OutGame {

// One step of the chain that leads the player through the first run.
class TutorialQuestDefinition : public AMissionDefinition, public IObjectName {
public:
    using Rewards = std::vector<SelectableReference<ARewardItemAttribute>>;

    std::string ObjectName() const override { return description; }

    // The start responses of that class or interface, in order and without the empty entries.
    template <class Kind = ATQStartResponseAttribute>
    std::vector<Kind*> Responses() const {
        std::vector<Kind*> responses;
        for (const auto& entry : actOnStarted)
            if (Kind* response = entry.template As<Kind>()) responses.push_back(response);
        return responses;
    }

    std::vector<SelectableReference<ATQStartResponseAttribute>> actOnStarted;
    Rewards rewards;

    REFLECT(TutorialQuestDefinition, AMissionDefinition, actOnStarted, rewards)
};

} // namespace Venmora::OutGame
