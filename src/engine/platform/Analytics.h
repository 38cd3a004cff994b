#pragma once

#include "engine/base/Log.h"

namespace Engine {

// Takes note of what players do. Events go to the log; nothing leaves the machine.
class Analytics {
public:
    static void Initialize() { Log::Info("Analytics: started"); }

    static void SendEvent(std::string_view name) { Log::Info("Analytics: {}", name); }
    static void SendEvent(std::string_view name, std::string_view value) {
        Log::Info("Analytics: {} = {}", name, value);
    }
};

} // namespace Engine
