#pragma once

#include "engine/platform/Base64.h"
#include "engine/platform/Rsa.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Debugger {

// Texts under RSA-OAEP, with keys in their XML form and ciphers in Base64. Bad input or a wrong key throws.
namespace Cryptography {

inline Rsa::KeyPair CreateRSAKey() {
    return Rsa::GenerateKeys(2048);
}

inline std::string Encrypt(std::string_view publicKeyXML, std::string_view text) {
    return Base64::Encode(Rsa::Encrypt(publicKeyXML, text));
}

inline std::string Decrypt(std::string_view privateKeyXML, std::string_view cipherText) {
    return Rsa::Decrypt(privateKeyXML, Base64::Decode(cipherText));
}

} // namespace Cryptography

} // namespace Venmora::Debugger
