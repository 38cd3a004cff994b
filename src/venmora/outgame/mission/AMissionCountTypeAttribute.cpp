#include "venmora/outgame/mission/AMissionCountTypeAttribute.h"

#include "venmora/outgame/mission/MissionCountSystem.h"

namespace Venmora::OutGame {

GameEvent& AMissionCountTypeAttribute::Hub() const {
    return *system->gameEvent;
}

// Both raise with a handle of their own, which outlasts this object.
void AMissionCountTypeAttribute::CountOne() const {
    Hub().onMissionProgressed(Asset<AMissionDefinition>(targetDefinition), 1);
}

void AMissionCountTypeAttribute::SetProgress(int progress) const {
    Hub().onForceChangeMissionProgress(Asset<AMissionDefinition>(targetDefinition), progress);
}

} // namespace Venmora::OutGame
