#pragma once

// What a utility presenter implements to be called every frame, every physics step, or after every frame's updates.

#include "venmora/common/Namespaces.h"

namespace Venmora::Core {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    virtual void OnUpdate(float deltaTime) = 0;
};

class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;

    virtual void OnFixedUpdate(float fixedDeltaTime) = 0;
};

class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;

    virtual void OnLateUpdate(float deltaTime) = 0;
};

} // namespace Venmora::Core
