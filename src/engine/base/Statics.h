#pragma once

#include "engine/base/Service.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// The home of what would otherwise be static variables, so that they end with the App and start afresh with the next.
class Statics : public Service<Statics> {
public:
    Statics() = default;
    ~Statics() { Clear(); }

    // The one T of this run, made on first use.
    template <class T>
    static T& Get() {
        static T* value = nullptr;
        if (!value) {
            Statics& statics = Current();
            value = new T();
            statics.values.emplace_back(value, [](void*) { delete std::exchange(value, nullptr); });
        }
        return *value;
    }

    // Destroys the values, newest first.
    void Clear() {
        while (!values.empty()) {
            const Value last = std::move(values.back());
            values.pop_back();
        }
    }

private:
    using Value = std::unique_ptr<void, void (*)(void*)>;

    std::vector<Value> values;
};

} // namespace Engine
