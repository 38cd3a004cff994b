#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// A raw deflate stream, without header or checksum, packed for speed. Both may be called from any thread.
std::vector<uint8_t> Deflate(std::span<const uint8_t> bytes);
// Throws on a stream that is damaged or cut short.
std::vector<uint8_t> Inflate(std::span<const uint8_t> packed);

} // namespace Engine
