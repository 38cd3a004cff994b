#pragma once

#include "engine/base/Service.h"
#include "engine/reflect/Json.h"

#include <filesystem>
#include <map>

namespace Engine {

// Small values kept between runs, as one flat JSON object in the data folder.
class Preferences : public Service<Preferences> {
public:
    explicit Preferences(const std::filesystem::path& dataFolder);

    static bool HasKey(const std::string& key) { return Current().values.contains(key); }
    // The fallback when the key is missing or holds something else, such as a number that no float can hold.
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);

    // Writes what has changed, as a clean quit does too. A failure is logged and leaves the old file whole.
    static void Flush();

    // Whether this run or an earlier one found a file that it could not read. A missing key then proves nothing.
    static bool WasUnreadable();

private:
    void Read();
    void Write();

    std::filesystem::path path;
    std::map<std::string, Json> values;
    bool hasChanged = false;
    bool isFileUnreadable = false;
};

} // namespace Engine
