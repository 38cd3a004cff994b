#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Writes compact JSON straight into a string, and sets the commas itself.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Name(std::string_view name);
    // The same for the name of a field, which never needs escaping.
    void FieldName(std::string_view name);

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    // The shortest text that reads back as the same value; 0 for what JSON has no number for.
    void Number(float value);
    void String(std::string_view value);

    // Makes room for text of that length, so that a long one is not copied as it grows.
    void Reserve(size_t size);
    std::string Take() { return std::move(text); }

private:
    void Append(std::string_view token);
    // Text that needs no escaping, in quotation marks.
    void Quote(std::string_view plain);
    void Open(char bracket);
    void Close(char bracket);

    std::string text;
    bool needsComma = false;
};

} // namespace Engine
