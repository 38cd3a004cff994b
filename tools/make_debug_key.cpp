// Makes what debug mode needs (docs/debug-mode.md): a settings file with a new private key, and the password's cipher.

#include "engine/base/Error.h"
#include "engine/platform/Files.h"
#include "engine/reflect/JsonWriter.h"
#include "venmora/debugger/Cryptography.h"

#include <sys/stat.h>

#include <iostream>

using namespace Venmora;

namespace {

// Turns one line of input into two results that belong together: a private key in the settings
// file, and the password encrypted with the matching public key. The cipher is printed only after
// the file has been written, so a failed run leaves no cipher without its key. Prompt and errors
// go to standard error, which leaves standard output with the cipher alone.
constexpr std::string_view Help = R"(Usage: make_debug_key SERVICE_ADDRESS DOCUMENT_ID [FILE]

Reads a password from standard input, writes the settings with a new private key to FILE
(assets/private/DebugAccess.json), and prints the text for the first cell of the document's sheet "sheet".
)";

void WriteSettings(const std::filesystem::path& file, std::string_view service, std::string_view document,
                   std::string_view key) {
    namespace fs = std::filesystem;
    // A cipher made for the earlier key can't be read with a new one, so an existing file is never
    // replaced.
    if (fs::exists(file)) Fail("{} exists already. Delete it to make a new key.", file.string());

    JsonWriter json;
    json.BeginObject();
    const std::pair<std::string_view, std::string_view> members[] = {{"$type", "DebugAccess"},
                                                                     {"serviceAddress", service},
                                                                     {"DEBUGSYSTEM_LOGINPASS_SHEETID", document},
                                                                     {"PRIVATE_KEY", key}};
    for (const auto& [name, value] : members) {
        json.Name(name);
        json.String(value);
    }
    json.EndObject();

    // A bare file name has an empty parent path; made absolute, it yields the current folder.
    fs::create_directories(fs::absolute(file).parent_path());
    // Must come before ReplaceFile, so that the file with the key is created without access for
    // group and others.
    umask(S_IRWXG | S_IRWXO);
    ReplaceFile(file, json.Take());
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3 && argc != 4) {
        std::cerr << Help;
        return 2;
    }
    std::string password;
    std::cerr << "Password: ";
    if (!std::getline(std::cin, password)) Fail("No password was given");

    const auto [publicKey, privateKey] = Cryptography::CreateRSAKey();
    const std::string cipher = Cryptography::Encrypt(publicKey, password);
    WriteSettings(argc == 4 ? argv[3] : "assets/private/DebugAccess.json", argv[1], argv[2], privateKey);
    std::cout << cipher << '\n';
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
