#pragma once

#include "venmora/outgame/mission/AMissionDefinition.h"
#include "venmora/outgame/mission/AMissionSaveData.h"

namespace Venmora::OutGame {

// A mission that is being counted.
struct MissionInstance {
    Asset<AMissionDefinition> missionDefinition;
    std::shared_ptr<AMissionSaveData> missionSaveData;
    std::unique_ptr<AMissionCountTypeAttribute> countTypeAttributeInstance; // none when the mission has no count type
};

} // namespace Venmora::OutGame
