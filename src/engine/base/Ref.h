#pragma once

#include "engine/base/Tracked.h"
#include "engine/base/TypeId.h"

#include <concepts>

namespace Engine {

// A weak handle to a scene object, a component or any other Tracked. It reads as empty once its target is destroyed,
// and following an empty one throws. Declaring one needs only a forward declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target(target), lifetime(target ? target->GetLifetime() : Lifetime()) {}
    // For a part or an interface of a Tracked object.
    Ref(T* target, Lifetime lifetime) : target(target), lifetime(std::move(lifetime)) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : target(other.Get()), lifetime(other.GetLifetime()) {}

    // Null when empty.
    T* Get() const { return lifetime.expired() ? nullptr : target; }
    const Lifetime& GetLifetime() const { return lifetime; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (lifetime.expired()) FailEmpty(IdOf<T>());
        return *target;
    }
    explicit operator bool() const { return !lifetime.expired(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

} // namespace Engine
