#pragma once

// The phases of a frame. A system implements those in which it has work; each phase goes through the system list.

#include "venmora/common/Namespaces.h"

namespace Venmora::ECS {

// Before the update: started, then called until it has finished, all within the frame.
class IPreUpdateSystem {
public:
    virtual ~IPreUpdateSystem() = default;
    virtual void StartPreUpdate() = 0;
    virtual void OnPreUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPreUpdate() = 0;
};

class IUpdateSystem {
public:
    virtual ~IUpdateSystem() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

// After the update: started, then called until it has finished, all within the frame.
class IPostUpdateSystem {
public:
    virtual ~IPostUpdateSystem() = default;
    virtual void StarPostUpdate() = 0;
    virtual void OnPostUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPostUpdate() = 0;
};

// Once a frame, after the post-update, but with the length of a physics step.
class IUpdateFixedTimeSystem {
public:
    virtual ~IUpdateFixedTimeSystem() = default;
    virtual void OnUpdateFixedTime(float fixedDeltaTime) = 0;
};

// Once for every physics step.
class IFixedUpdateSystem {
public:
    virtual ~IFixedUpdateSystem() = default;
    virtual void OnFixedUpdate(float fixedDeltaTime) = 0;
};

// When everything has moved.
class ILateUpdateSystem {
public:
    virtual ~ILateUpdateSystem() = default;
    virtual void OnLateUpdate(float deltaTime) = 0;
};

} // namespace Venmora::ECS
