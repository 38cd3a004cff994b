#pragma once

#include "venmora/common/SelectableReference.h"
#include "venmora/outgame/mission/AMissionCountTypeAttribute.h"

namespace Engine {
class Sprite;
}

namespace Venmora::OutGame {

// A goal with a counter.
class AMissionDefinition : public DataAsset {
public:
    std::string missionName; // progress finds the running mission by it
    std::string description;
    int goalCount = 1;
    Asset<Sprite> icon;
    bool isUseTutorialArrow = false; // a note for authors; the game does not read it
    SelectableReference<AMissionCountTypeAttribute> missionCountTypeAttribute;

    REFLECT(AMissionDefinition, DataAsset, missionName, description, goalCount, icon, isUseTutorialArrow,
            missionCountTypeAttribute)

protected:
    AMissionDefinition() = default;
};

} // namespace Venmora::OutGame
