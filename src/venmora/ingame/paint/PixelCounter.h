#pragma once

// Counts pixels on the graphics device, by halving a texture until one texel holds the sum. Without a device every
// count is 0.

#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

#include <functional>

namespace Engine {
class Texture;
} // namespace Engine

namespace Venmora::Ingame::PixelCounter {

constexpr const char* ShaderPixelCounterDiff = "Hidden/PixelCounterDiff";
constexpr const char* ShaderPixelCounterFold = "Hidden/PixelCounterFold";

// Makes the materials anew. The first count does so by itself.
void Initialize();

// The pixels that the red channel marks, each for as much as it is red.
int CountPixel(const Asset<Texture>& texture);
// The pixels of `current` that differ from what `previous` shows at the same place.
int CountPixel(const Asset<Texture>& previous, const Asset<Texture>& current);

// The same, some frames later and without a stall. 0 when the device fails.
void AsyncCountPixel(const Asset<Texture>& texture, std::function<void(int)> result);
void AsyncCountPixel(const Asset<Texture>& previous, const Asset<Texture>& current, std::function<void(int)> result);

} // namespace Venmora::Ingame::PixelCounter
