// Reads a preference file made of the input. A file that cannot be read gives the defaults and is marked unreadable;
// what it could read survives being written and read again.

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/TemporaryFolder.h"

#include <climits>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace Engine;

void Check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path folder = MakeTemporaryFolder("borvale-fuzz");
    std::error_code ignored;
    fs::remove(folder / "Preferences.json.bad", ignored);
    ReplaceFile(folder / "Preferences.json", {reinterpret_cast<const char*>(data), size});

    const Log log;
    constexpr int NoInt = INT_MIN;
    constexpr float NoFloat = -1;
    int vibration = 0;
    float volume = 0;
    {
        const Preferences preferences(folder);
        vibration = Preferences::GetInt("IsVibration", NoInt);
        volume = Preferences::GetFloat("BGMVolume", NoFloat);
        Preferences::SetInt("FirstBoot_SaveData", 1);
        Preferences::Flush();
    }
    const Preferences again(folder);
    Check(!Preferences::WasUnreadable() || !Preferences::HasKey("BGMVolume"));
    Check(Preferences::GetInt("FirstBoot_SaveData") == 1);
    // A whole number that was written as a fraction reads as an integer once it has been written back.
    Check(vibration == NoInt || Preferences::GetInt("IsVibration", NoInt) == vibration);
    Check(Preferences::GetFloat("BGMVolume", NoFloat) == volume);
    return 0;
}
