/*
 * Checks that Deflate and Base64 give back what was put in and refuse malformed input with an
 * Error.
 */
#include "engine/platform/Base64.h"
#include "engine/platform/Deflate.h"
#include "support/Harness.h"

namespace Engine {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(DeflateTest, RoundTripsAndShrinks) {
    Bytes texels(300'000);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint8_t>(i * i / 4096);
    EXPECT_LT(Deflate(texels).size(), texels.size());
    EXPECT_EQ(Inflate(Deflate(texels)), texels);
    // Even no data makes a stream that can be read back, whereas an input without any bytes is
    // refused below.
    EXPECT_EQ(Inflate(Deflate({})), Bytes());
}

TEST(DeflateTest, TakesRawStreamsAndNothingElse) {
    const Bytes storedBlock{0x01, 0x02, 0x00, 0xFD, 0xFF, 'h', 'i'};
    EXPECT_EQ(Inflate(storedBlock), (Bytes{'h', 'i'}));
    // This cuts off the last byte, so the data ends before the block does.
    EXPECT_THROW(Inflate(std::span(storedBlock).first(6)), Error);
    EXPECT_THROW(Inflate(Bytes{0xFF, 0xFF}), Error);
    EXPECT_THROW(Inflate({}), Error);
}

TEST(Base64Test, PadsAndIsStrict) {
    // The last entry states its length because a plain literal would end at its first zero byte.
    for (const auto& [bytes, text] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xFB\xFF\0\0", 4), "+/8AAA=="}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // White space is skipped wherever it stands, but padding has to be complete and at the end.
    EXPECT_EQ(Base64::Decode(" Zm\r\n9v\n"), "foo");
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9*", "Zm9v----", "雪a"})
        EXPECT_THROW(Base64::Decode(text), Error) << text;
}

} // namespace
} // namespace Engine
