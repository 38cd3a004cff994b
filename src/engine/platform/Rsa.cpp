/*
 * Makes RSA keys and encrypts or decrypts with them through OpenSSL, passing keys in and out as
 * XML text. A table of fields drives both WriteKey and ReadKey, and its first two entries alone
 * make up a public key. Encrypt and Decrypt parse their key anew on each call and share Transform,
 * so both sides use the same padding. OpenSSL calls that fail end in Check, which throws.
 */
#include "engine/platform/Rsa.h"

#include "engine/base/Error.h"
#include "engine/platform/Base64.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Engine::Rsa {
namespace {

template <auto Free>
struct Freer {
    void operator()(auto* object) const { Free(object); }
};

using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using Context = std::unique_ptr<EVP_PKEY_CTX, Freer<EVP_PKEY_CTX_free>>;
using Number = std::unique_ptr<BIGNUM, Freer<BN_clear_free>>;

// One number of a key. Other readers of the XML form insist on its full width, leading zeros included.
struct KeyField {
    const char* element;
    const char* parameter;
    // Full width in halves of the key's byte size; 0 means as many bytes as the value needs.
    int halvesOfKeySize;
};

constexpr const char* RootElement = "RSAKeyValue";
// The modulus and the exponent must stay first, because PublicFields is cut from the front.
constexpr std::array<KeyField, 8> PrivateFields{{
    {"Modulus", OSSL_PKEY_PARAM_RSA_N, 2},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E, 0},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, 1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, 1},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, 1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, 1},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 1},
    {"D", OSSL_PKEY_PARAM_RSA_D, 2},
}};
constexpr auto PublicFields = std::span(PrivateFields).first<2>();

// Clears OpenSSL's error queue after taking the reason, so that a later failure does not report
// this one.
void Check(bool hasWorked, std::string_view action) {
    if (hasWorked) return;
    const char* reason = ERR_reason_error_string(ERR_peek_last_error());
    ERR_clear_error();
    Fail("Cannot {}: {}", action, reason ? reason : "unknown reason");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string WriteKey(const EVP_PKEY& key, std::span<const KeyField> fields) {
    std::string elements;
    for (const KeyField& field : fields) {
        BIGNUM* value = nullptr;
        Check(EVP_PKEY_get_bn_param(&key, field.parameter, &value) > 0, "write the RSA key");
        // OpenSSL allocated the number, since value was null. Owning it here wipes it on release,
        // which matters for the private ones.
        const Number number(value);
        // With a 2048-bit key the size is 256 bytes: D gets (256 * 2 + 1) / 2 = 256, P gets 128,
        // and an exponent of 65537 gets its own 3. The added 1 rounds half of an odd size up.
        const int width = std::max(BN_num_bytes(value), (EVP_PKEY_get_size(&key) * field.halvesOfKeySize + 1) / 2);
        std::string bytes(width, '\0');
        BN_bn2binpad(value, WritableBytes(bytes), width);
        elements += fmt::format("<{0}>{1}</{0}>", field.element, Base64::Encode(bytes));
    }
    return fmt::format("<{0}>{1}</{0}>", RootElement, elements);
}

Key ReadKey(std::string_view xml, std::span<const KeyField> fields) {
    constexpr std::string_view Action = "read the RSA key";
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) Fail("Cannot {}: it is not XML", Action);

    const std::unique_ptr<OSSL_PARAM_BLD, Freer<OSSL_PARAM_BLD_free>> builder(OSSL_PARAM_BLD_new());
    std::vector<Number> numbers; // the builder only points at them
    for (const KeyField& field : fields) {
        // A missing root or element yields empty text from pugixml, not null, and so ends in the
        // error below.
        const std::string bytes = Base64::Decode(document.child(RootElement).child_value(field.element));
        if (bytes.empty()) Fail("Cannot {}: it has no {}", Action, field.element);
        const Number& number = numbers.emplace_back(BN_bin2bn(Bytes(bytes), static_cast<int>(bytes.size()), nullptr));
        // The builder is first tested here, before anything uses it.
        Check(builder && number && OSSL_PARAM_BLD_push_BN(builder.get(), field.parameter, number.get()) > 0, Action);
    }

    // This copies the values out of the numbers, which therefore have to live until now.
    const std::unique_ptr<OSSL_PARAM, Freer<OSSL_PARAM_free>> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const Context context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    // The key pair selection serves public keys as well, for which only the modulus and the
    // exponent were pushed.
    Check(parameters && context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
              EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get()) > 0,
          Action);
    return Key(key);
}

template <auto Begin, auto Run>
std::string Transform(const Key& key, std::string_view input, std::string_view action) {
    const Context context(EVP_PKEY_CTX_new(key.get(), nullptr));
    // Begin has to come first, as the padding can be set only on a context that has its operation.
    // Changing a digest here makes existing ciphers undecipherable.
    Check(context && Begin(context.get()) > 0 &&
              EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) > 0 &&
              EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1()) > 0 &&
              EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha1()) > 0,
          action);
    // The key size is the most that either direction can give. Run takes size as the room
    // available and sets it to the length used: with a 2048-bit key, a decrypted 5-byte message
    // shrinks the text from 256 bytes to 5.
    std::string output(EVP_PKEY_get_size(key.get()), '\0');
    size_t size = output.size();
    Check(Run(context.get(), WritableBytes(output), &size, Bytes(input), input.size()) > 0, action);
    output.resize(size);
    return output;
}

} // namespace

KeyPair GenerateKeys(int bits) {
    const Key key(EVP_RSA_gen(bits));
    Check(key != nullptr, "generate an RSA key");
    return {WriteKey(*key, PublicFields), WriteKey(*key, PrivateFields)};
}

std::string Encrypt(std::string_view publicKey, std::string_view message) {
    // A private key's text works here too, since it contains both public fields.
    return Transform<EVP_PKEY_encrypt_init, EVP_PKEY_encrypt>(ReadKey(publicKey, PublicFields), message, "encrypt");
}

std::string Decrypt(std::string_view privateKey, std::string_view cipher) {
    return Transform<EVP_PKEY_decrypt_init, EVP_PKEY_decrypt>(ReadKey(privateKey, PrivateFields), cipher, "decrypt");
}

} // namespace Engine::Rsa
