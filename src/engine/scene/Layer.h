#pragma once

#include <cstdint>

namespace Engine {

// Which of the 32 layers an object is on. In content: a name from Layers.json, or the number.
struct Layer {
    int number = 0;

    bool operator==(const Layer&) const = default;
};

// A set of layers, one bit each; all of them unless told otherwise. In content: a list of layers.
struct LayerMask {
    uint32_t bits = ~0u;

    static constexpr LayerMask Of(Layer layer) { return {1u << layer.number}; }
    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace Engine
