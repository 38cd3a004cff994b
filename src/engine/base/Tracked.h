#pragma once

#include <memory>

namespace Engine {

class Tracked;

// Expires when the object it was taken from ends.
using Lifetime = std::weak_ptr<Tracked>;

// Base of anything that a Ref can point at, or that can own a subscription or a task. A copy has a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() = default;

    Lifetime GetLifetime() const {
        if (!life) life = {const_cast<Tracked*>(this), [](Tracked*) {}};
        return life;
    }

    // Expires every lifetime taken so far: references read as empty, owned subscriptions and tasks end.
    void Expire() { life.reset(); }

private:
    mutable std::shared_ptr<Tracked> life;
};

} // namespace Engine
