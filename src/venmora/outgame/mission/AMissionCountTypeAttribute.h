#pragma once

#include "engine/scene/Asset.h"
#include "venmora/ecs/hub/GameEvent.h"

namespace Venmora::OutGame {

class AMissionView;
class MissionCountSystem;

// Decides what advances a mission. The one in a definition holds only settings; each run counts with a copy of it.
class AMissionCountTypeAttribute : public Tracked {
public:
    virtual std::unique_ptr<AMissionCountTypeAttribute> CreateCopy() const = 0;
    // Subscribes to the hub, and undoes exactly that.
    virtual void SetCountEvent() = 0;
    virtual void DeleteCountEvent() = 0;
    virtual void SetupUI(AMissionView& /*missionView*/) {}
    // Once, right after SetCountEvent.
    virtual void OnStartedMissionCount(AGameSystem& /*calledSystem*/) {}

    // Set on a copy only.
    MissionCountSystem* system = nullptr;
    Asset<AMissionDefinition> targetDefinition;

    REFLECT(AMissionCountTypeAttribute, ())

protected:
    GameEvent& Hub() const;
    // Either may complete the mission, which destroys this copy.
    void CountOne() const;
    void SetProgress(int progress) const;
};

// A count type that measures a state, so that what the player has achieved before the mission counts too.
class IMissionTotalCountable {
public:
    virtual ~IMissionTotalCountable() = default;
    virtual int TotalCount() const = 0;
};

// A count type whose progress and goal are both shown higher by some number.
class IMissionViewNumberOffsetControllable {
public:
    virtual ~IMissionViewNumberOffsetControllable() = default;
    virtual int ViewNumberOffset() const = 0;
};

} // namespace Venmora::OutGame
