/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, sizing each buffer
 * beforehand and trimming it to the real length afterwards.
 */
#include "engine/platform/Base64.h"

#include "engine/base/Error.h"

#include <openssl/evp.h>

namespace Engine::Base64 {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string Encode(std::string_view bytes) {
    // Four digits for each three bytes begun, and one more for the zero that OpenSSL writes at the
    // end. Four bytes need 9 characters, of which resize keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size())));
    return text;
}

std::string Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char each) { return each == ' ' || each == '\t' || each == '\r' || each == '\n'; });

    // OpenSSL takes padding anywhere and decodes it as zeros, so its place is checked here.
    const size_t paddingStart = std::min(digits.find('='), digits.size());
    const size_t padding = digits.size() - paddingStart;
    // At most two padding signs, with nothing but padding after the first.
    const bool isWellPadded = padding <= 2 && digits.find_first_not_of('=', paddingStart) == std::string::npos;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!isWellPadded || digits.size() % 4 != 0 ||
        EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes))
        Fail("The text is not Base64");
    // The decoded length counts padding as zero bytes: "TQ==" gives 3 bytes, and dropping 2 leaves
    // the single real one.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Engine::Base64
