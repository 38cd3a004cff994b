#pragma once

#include "venmora/common/Namespaces.h"

namespace Venmora::Ingame {

// One buff on a number of type T.
template <class T = void>
class IBuffEffectorNumeric;

template <>
class IBuffEffectorNumeric<> {
public:
    virtual ~IBuffEffectorNumeric() = default;

    // Lower ones apply first. It must not change.
    virtual int Priority() const = 0;
};

template <class T>
class IBuffEffectorNumeric : public IBuffEffectorNumeric<> {
public:
    // What the buff makes of the value so far.
    virtual T Function(T value) const = 0;
};

} // namespace Venmora::Ingame
