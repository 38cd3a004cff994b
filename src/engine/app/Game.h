#pragma once

#include <functional>
#include <string>

namespace Engine {

class TypeRegistry;

// What the engine needs to know of the game that it runs. Each part may be left out.
struct Game {
    std::string version = {};
    std::function<void(TypeRegistry&)> registerTypes = {};
    // Called once, when the first scene exists but is still empty.
    std::function<void()> beforeFirstScene = {};
    std::string firstScene = {};
};

} // namespace Engine
