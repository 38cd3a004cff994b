#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Fades its object and everything below as one.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksPointer = true; // false lets touches through; an alpha of 0 alone does not

    static constexpr std::string_view Shorthand = "alpha";
    REFLECT(CanvasGroup, Component, alpha, blocksPointer)
};

} // namespace Engine
