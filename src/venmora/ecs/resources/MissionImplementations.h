#pragma once

#include "engine/scene/Asset.h"
#include "venmora/ecs/hub/Forward.h"

#include <vector>

namespace Venmora::ECS {

struct TutorialQuestImplementations {
    std::vector<Asset<TutorialQuestDefinition>> questLists; // in the order in which they are played

    REFLECT(TutorialQuestImplementations, (), questLists)
};

// The missions that the game has.
class MissionImplementations : public DataAsset {
public:
    TutorialQuestImplementations tutorialQuest;

    REFLECT(MissionImplementations, DataAsset, tutorialQuest)
};

} // namespace Venmora::ECS
