/*
 * Builds the text token by token, with one flag to tell whether the next token needs a comma
 * before it. A finished value or a closing bracket sets the flag, while a name or an opening
 * bracket clears it. Nesting is not tracked, so the caller must pair the brackets and follow each
 * name with one value.
 */
#include "engine/reflect/JsonWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {

void JsonWriter::Name(std::string_view name) {
    String(name);
    text += ':';
    needsComma = false;
}

void JsonWriter::FieldName(std::string_view name) {
    Quote(name);
    text += ':';
    needsComma = false;
}

void JsonWriter::Reserve(size_t size) {
    text.reserve(size);
}

void JsonWriter::Null() {
    Append("null");
}

void JsonWriter::Bool(bool value) {
    Append(value ? "true" : "false");
}

void JsonWriter::Integer(int64_t value) {
    const fmt::format_int digits(value);
    Append({digits.data(), digits.size()});
}

void JsonWriter::Number(float value) {
    Append(fmt::to_string(std::isfinite(value) ? value : 0.0f));
}

void JsonWriter::String(std::string_view value) {
    // Control characters, quotes, backslashes and bytes outside ASCII take the slower way through
    // the library, which adds the quotation marks itself and replaces invalid UTF-8 instead of
    // throwing.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (!std::all_of(value.begin(), value.end(), isPlain))
        return Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Quote(value);
}

void JsonWriter::Quote(std::string_view plain) {
    if (needsComma) text += ',';
    text += '"';
    text += plain;
    text += '"';
    needsComma = true;
}

void JsonWriter::Append(std::string_view token) {
    if (needsComma) text += ',';
    text += token;
    needsComma = true;
}

void JsonWriter::Open(char bracket) {
    if (needsComma) text += ',';
    text += bracket;
    needsComma = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    needsComma = true;
}

} // namespace Engine
