#pragma once

#include "engine/base/TypeId.h"

namespace Engine {

// Base of a process-wide service. The App owns the one instance and drives it through ordinary member functions; game
// code calls the service's static functions, which find that instance here.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Throws when no App is running.
    static T& Current() {
        if (!current) FailEmpty(IdOf<T>());
        return *static_cast<T*>(current);
    }

protected:
    Service() { current = this; }
    ~Service() { current = nullptr; }

    static bool IsRunning() { return current != nullptr; }

private:
    static inline Service* current = nullptr;
};

} // namespace Engine
