/*
 * Packs and unpacks raw deflate streams held whole in memory. Both directions set up a zlib
 * stream, tie its cleanup to the scope and let one shared loop run zlib's step function until the
 * stream ends.
 */
#include "engine/platform/Deflate.h"

#include "engine/base/Error.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <utility>

namespace Engine {
namespace {

// A negative window size is zlib's way to ask for no header and no checksum.
constexpr int RawWindow = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;

using Closer = std::unique_ptr<z_stream, int (*)(z_stream*)>;

std::vector<uint8_t> Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::span<const uint8_t> input) {
    // zlib counts input in a uInt, which a larger size would silently wrap.
    if (!std::in_range<uInt>(input.size())) Fail("{} bytes are too many for one deflate stream", input.size());
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    std::vector<uint8_t> output;
    std::array<uint8_t, 16384> block;
    // Each turn offers an empty block and keeps only what was written to it. When input runs out
    // before the end of the stream, inflate can make no progress and returns an error without a
    // message, hence the fallback text.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = block.data();
        stream.avail_out = block.size();
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END)
            Fail("Bad deflate stream: {}", stream.msg ? stream.msg : "it ends too early");
        output.insert(output.end(), block.data(), stream.next_out);
    }
    return output;
}

} // namespace

std::vector<uint8_t> Deflate(std::span<const uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, RawWindow, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        Fail("Cannot start to deflate");
    // Made only after a successful start, it ends the stream even when Pump throws.
    const Closer closer(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, bytes);
}

std::vector<uint8_t> Inflate(std::span<const uint8_t> packed) {
    z_stream stream{};
    if (inflateInit2(&stream, RawWindow) != Z_OK) Fail("Cannot start to inflate");
    const Closer closer(&stream, inflateEnd);
    // Empty input throws here, because even an empty stream has an end marker.
    return Pump(stream, inflate, Z_NO_FLUSH, packed);
}

} // namespace Engine
