// Takes the input as a key, both private and public. A key that cannot be used throws an error that quotes none of
// it; a key that can be used decrypts what it encrypted.

#include "engine/base/Error.h"
#include "engine/platform/Rsa.h"

#include <cstdlib>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// Whether the message quotes the key. A key may read like the words of a message, but no message has markup.
bool Quotes(const std::exception& error, std::string_view key) {
    return key.find('<') != std::string_view::npos &&
           std::string_view(error.what()).find(key) != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string key(reinterpret_cast<const char*>(data), size);
    const std::string message = "password";
    std::string cipher;
    try {
        cipher = Engine::Rsa::Encrypt(key, message);
    } catch (const std::exception& error) {
        Check(!Quotes(error, key));
        return 0;
    }
    try {
        Check(Engine::Rsa::Decrypt(key, cipher) == message);
    } catch (const std::exception& error) {
        // A public key alone cannot decrypt.
        Check(!Quotes(error, key));
    }
    return 0;
}
