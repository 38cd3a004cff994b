#pragma once

#include "engine/base/Tracked.h"
#include "engine/base/TypeId.h"

#include <functional>

namespace Engine {

template <class Signature>
class Provider;

// Holds the one function that answers a question or serves a request. Calling it without one throws.
template <class Result, class... Args>
class Provider<Result(Args...)> {
public:
    void Provide(std::function<Result(Args...)> function) {
        call = std::move(function);
        isOwned = false;
    }

    // Provides a function, or a member function of the owner, until the owner ends.
    template <class Owner, class Call>
    void Provide(Owner* provider, Call function) {
        if constexpr (std::is_member_function_pointer_v<Call>)
            call = std::bind_front(function, provider);
        else
            call = std::move(function);
        isOwned = true;
        owner = provider->GetLifetime();
    }

    Result operator()(Args... args) const {
        if (!*this) FailEmpty(IdOf<Provider>());
        return call(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return call && !(isOwned && owner.expired()); }

private:
    std::function<Result(Args...)> call;
    bool isOwned = false;
    Lifetime owner;
};

} // namespace Engine
