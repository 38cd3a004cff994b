/*
 * Serves small numbers from a map in memory that the constructor fills from a JSON file and Flush
 * writes back whole. The setters change the map and mark it changed, so nothing reaches the disk
 * before Flush. An unreadable file leaves a marker among the values, and the marker is saved with
 * them.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/reflect/JsonWriter.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Stored among the values, so that the loss is still known once a sound file has replaced the unreadable one.
constexpr const char* UnreadableKey = "$wasUnreadable";

} // namespace

Preferences::Preferences(const fs::path& dataFolder) : path(dataFolder / "Preferences.json") {
    try {
        // A dangling symbolic link counts as existing here, so it does not pass for a first start.
        if (fs::exists(fs::symlink_status(path))) Read();
    } catch (const std::exception& error) {
        Log::Warning("{} is unreadable, so the defaults are used: {}", path.string(), error.what());
        // Drops what Read stored before it threw. hasChanged stays false, so the unreadable file
        // is left alone until a value is set.
        values = {{UnreadableKey, Json{int64_t{1}}}};
        isFileUnreadable = true;
    }
}

int Preferences::GetInt(const std::string& key, int fallback) {
    // A number stored as a double gives the fallback, and so does 3000000000, which no 32-bit int
    // holds.
    const int64_t* value = HasKey(key) ? Current().values.at(key).If<int64_t>() : nullptr;
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    if (!HasKey(key)) return fallback;
    const Json& value = Current().values.at(key);
    const double number = value.If<double>() ? *value.If<double>() : static_cast<double>(*value.If<int64_t>());
    // Written so that NaN fails the comparison too and gives the fallback.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Current().values[key].value = int64_t{value};
    Current().hasChanged = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
    Current().values[key].value = double{value};
    Current().hasChanged = true;
}

void Preferences::Flush() {
    if (Current().hasChanged) Guarded([] { Current().Write(); });
}

bool Preferences::WasUnreadable() {
    return HasKey(UnreadableKey);
}

void Preferences::Read() {
    const Json document = Json::Parse(ReadFile(path));
    if (!document.If<Json::Object>()) Fail("expected an object");
    for (const auto& [key, value] : *document.If<Json::Object>()) {
        if (!value.IsNumber()) Fail("\"{}\" is no number", key);
        values[key] = value;
    }
}

void Preferences::Write() {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : values) {
        writer.Name(key);
        if (const auto* whole = value.If<int64_t>())
            writer.Integer(*whole);
        else
            writer.Number(static_cast<float>(*value.If<double>()));
    }
    writer.EndObject();

    if (isFileUnreadable) {
        // Linked, not moved: at no moment may the folder look like that of a first start.
        std::error_code ignored;
        // If the .bad name is taken, the link fails and the earlier copy stays.
        fs::create_hard_link(path, path.string() + ".bad", ignored);
    }
    ReplaceFile(path, writer.Take());
    // An exception above skips this, so the next Flush tries again.
    hasChanged = false;
    isFileUnreadable = false;
}

} // namespace Engine
