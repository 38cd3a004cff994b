#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

#include <string>

namespace Venmora::OutGame {

// How far a mission has come.
struct AMissionSaveData {
    std::string missionName;
    bool isCompleted = false;
    int progressCount = 0;

    REFLECT(AMissionSaveData, (), missionName, isCompleted, progressCount)
};

struct TutorialQuestSaveData : AMissionSaveData {};

} // namespace Venmora::OutGame
