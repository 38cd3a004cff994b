/*
 * Checks Rsa against the openssl command, so that a mistake made alike in Encrypt and Decrypt
 * cannot hide. The generated XML key is rewritten as an ASN.1 description, from which openssl
 * builds a DER key; each side then decrypts what the other encrypted. The second test feeds in
 * wrong keys, ciphers and lengths, which must throw.
 */
#include "engine/platform/Rsa.h"

#include "engine/platform/Base64.h"
#include "engine/platform/Files.h"
#include "support/Harness.h"
#include "support/Shell.h"

namespace Engine {
namespace {

std::string NumberOf(const std::string& key, const std::string& element) {
    // The brackets keep P from being found within DP, and the 2 steps over them: in "<P>AQ==</P>"
    // the value starts at 0 + 1 + 2 = 3 and ends before the next bracket. The element must be
    // present.
    const size_t start = key.find('<' + element + '>') + element.size() + 2;
    return Base64::Decode(key.substr(start, key.find('<', start) - start));
}

// The key in the form that `openssl asn1parse -genconf` reads.
std::string AsAsn1(const std::string& key) {
    std::string text = "asn1=SEQUENCE:key\n[key]\nversion=INTEGER:0\n";
    // This is the order of fields in a PKCS#1 private key. openssl goes by position, and the names
    // are mere labels.
    for (const char* element : {"Modulus", "Exponent", "D", "P", "Q", "DP", "DQ", "InverseQ"}) {
        text += fmt::format("{}=INTEGER:0x", element);
        // Unsigned, as a signed byte above 7F would be formatted as a negative number.
        for (const unsigned char byte : NumberOf(key, element)) text += fmt::format("{:02X}", byte);
        text += '\n';
    }
    return text;
}

TEST(RsaTest, AgreesWithTheOpensslCommandInBothDirections) {
    const Harness harness;
    const auto folder = harness.DataFolder();
    const auto [publicKey, privateKey] = Rsa::GenerateKeys(2048);
    // 2048 bits are 256 bytes, which make 344 characters of Base64 with padding. AQAB is 01 00 01,
    // or 65537.
    EXPECT_THAT(publicKey, testing::MatchesRegex("<RSAKeyValue><Modulus>.{344}</Modulus>"
                                                 "<Exponent>AQAB</Exponent></RSAKeyValue>"));
    ReplaceFile(folder / "key.txt", AsAsn1(privateKey));
    ReplaceFile(folder / "ours", Rsa::Encrypt(publicKey, "雪 password"));

    // set -e ends the script at the first command that fails. The other results go to files, so
    // the output holds just the verdict on the key and the decrypted text.
    const ShellResult result = RunShell(folder, R"(set -e
        oaep='-inkey key.der -keyform DER -pkeyopt rsa_padding_mode:oaep -pkeyopt rsa_oaep_md:sha1'
        openssl asn1parse -genconf key.txt -out key.der -noout
        openssl rsa -in key.der -inform DER -check -noout
        printf 'the answer' | openssl pkeyutl -encrypt $oaep | openssl base64 > theirs
        openssl pkeyutl -decrypt $oaep -in ours)");
    EXPECT_EQ(result.output, "RSA key ok\n雪 password");
    EXPECT_EQ(Rsa::Decrypt(privateKey, Base64::Decode(ReadFile(folder / "theirs"))), "the answer");
}

TEST(RsaTest, WrongAndMalformedInputThrows) {
    const auto [publicKey, privateKey] = Rsa::GenerateKeys(1024);
    const std::string cipher = Rsa::Encrypt(publicKey, "");
    EXPECT_EQ(Rsa::Decrypt(privateKey, cipher), "");

    // A 1024-bit key has 128 bytes, of which OAEP with SHA-1 takes 2 * 20 + 2 = 42. That leaves
    // 86, so 87 is one too many.
    EXPECT_THROW(Rsa::Encrypt(publicKey, std::string(87, 'x')), Error);
    EXPECT_THROW(Rsa::Decrypt(privateKey, cipher.substr(0, 100)), Error);
    EXPECT_THROW(Rsa::Decrypt(privateKey, ""), Error);
    // Among these are the key of another pair, one without the private numbers and one cut off
    // midway.
    for (const std::string& key : {Rsa::GenerateKeys(1024).privateKey, publicKey, privateKey.substr(0, 400), {}})
        EXPECT_THROW(Rsa::Decrypt(key, cipher), Error);
    // A modulus of 0, one of 2, and one that is not Base64.
    for (const char* modulus : {"AA==", "Ag==", "?"}) {
        const auto key =
            fmt::format("<RSAKeyValue><Modulus>{}</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>", modulus);
        EXPECT_THROW(Rsa::Encrypt(key, "text"), Error);
    }
}

} // namespace
} // namespace Engine
