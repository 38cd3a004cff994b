#pragma once

// RSA with OAEP padding (SHA-1). Keys are XML texts, <RSAKeyValue> with one Base64 element for each number. A malformed
// key throws, and no error quotes one.

#include <string>

namespace Engine::Rsa {

struct KeyPair {
    std::string publicKey;
    std::string privateKey;
};

KeyPair GenerateKeys(int bits);
// Both take and give raw bytes. Throws when the message is too long for the key.
std::string Encrypt(std::string_view publicKey, std::string_view message);
// Throws when the cipher was not made for this key.
std::string Decrypt(std::string_view privateKey, std::string_view cipher);

} // namespace Engine::Rsa
