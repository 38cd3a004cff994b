/*
 * Holds the parts of the serializers that do not depend on a template parameter, and the readers
 * of rotations, colours and curves. Compound values are first read into simpler ones, such as a
 * Vector4 or rows of floats, and then converted. The short forms of vectors are open to content,
 * while a save must use the object form.
 */
#include "engine/reflect/Serializer.h"

#include <charconv>

namespace Engine {
namespace {

constexpr std::string_view ComponentNames = "xyzw";

// Expects the leading '#'. "#ff8000" gives 0xff8000, and the shift adds a full alpha: 0xff8000ff,
// so red is 1, green 128/255, blue 0.
Color ParseHexColor(std::string_view text, const Reader& reader) {
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), bits, 16);
    if (end != text.end() || (text.size() != 7 && text.size() != 9)) reader.Fail("\"{}\" is no colour", text);
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// For the keys (0, 0), (1, 2), (3, 2), the middle one gets (2 - 0) / (3 - 0), about 0.67. At
// either end the key stands in for its missing neighbour. A single key or equal times give 0
// instead of a division by zero.
float SlopeBetweenNeighbours(const std::vector<AnimationCurve::Key>& keys, size_t index) {
    const auto& before = keys[index == 0 ? 0 : index - 1];
    const auto& after = keys[std::min(index + 1, keys.size() - 1)];
    return after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0;
}

} // namespace

void Detail::ReadComponents(std::span<float> components, const Json& json, Reader& reader) {
    if (reader.IsStrict() && json.IsNumber()) {
        std::fill(components.begin(), components.end(), reader.Number(json));
    } else if (const auto* list = json.If<Json::Array>(); list && reader.IsStrict()) {
        if (list->size() != components.size()) reader.Fail("expected {} numbers", components.size());
        for (size_t i = 0; i < components.size(); ++i) components[i] = reader.Number((*list)[i]);
    } else {
        // Components that the object does not name keep their values.
        for (const auto& [name, value] : reader.Object(json)) {
            const Reader::Inside inside(reader, name);
            // The length is checked because find would also return 0 for "" and "xy". A miss gives
            // npos, which fails the comparison below just as "z" does for two components.
            const size_t index = name.size() == 1 ? ComponentNames.find(name) : std::string_view::npos;
            if (index < components.size())
                components[index] = reader.Number(value);
            else if (reader.IsStrict())
                reader.Fail("no such component");
        }
    }
}

void Detail::WriteComponents(std::span<const float> components, JsonWriter& writer) {
    writer.BeginObject();
    for (size_t i = 0; i < components.size(); ++i) {
        writer.Name(ComponentNames.substr(i, 1));
        writer.Number(components[i]);
    }
    writer.EndObject();
}

size_t Detail::ReadEnumeratorIndex(std::span<const std::string_view> names, const Json& json, Reader& reader) {
    const std::string& name = reader.String(json);
    // The "::" makes the whole name count, so "Box" does not match "Shape::BigBox".
    const auto found = std::find_if(names.begin(), names.end(), [&](auto each) { return each.ends_with("::" + name); });
    if (found == names.end()) reader.Fail("\"{}\" is not one of the choices", name);
    return found - names.begin();
}

// The recordType form is read in either mode, the $type form in content alone. Without recordData
// the fields are null, and a new object keeps its defaults.
Detail::Tagged Detail::ReadTag(const Json& json, TypeId base, Reader& reader) {
    if (json.IsNull()) return {};
    reader.Object(json);
    if (const Json* name = json.Find("recordType"))
        return {reader.ConcreteType(reader.String(*name), base), json.Find("recordData")};
    if (!reader.IsStrict()) return {};
    const Json* name = json.Find("$type");
    if (!name) reader.Fail("expected a \"$type\"");
    return {reader.ConcreteType(reader.String(*name), base), &json};
}

void Detail::WriteTagged(Instance instance, JsonWriter& writer) {
    writer.BeginObject();
    writer.Name("recordType");
    writer.String(instance.type->fullName);
    writer.Name("recordData");
    WriteFields(instance, writer);
    writer.EndObject();
}

void Serializer<Quaternion>::Read(Quaternion& value, const Json& json, Reader& reader) {
    if (json.If<Json::Array>()) {
        Vector3 degrees;
        Serializer<Vector3>::Read(degrees, json, reader);
        value = Euler(degrees);
    } else {
        // Refuses a single number, which ReadComponents would otherwise put into all four parts in
        // content.
        reader.Object(json);
        Vector4 parts(value.x, value.y, value.z, value.w);
        Serializer<Vector4>::Read(parts, json, reader);
        // This constructor takes w first, unlike the Vector4.
        value = Quaternion(parts.w, parts.x, parts.y, parts.z);
    }
}

void Serializer<Quaternion>::Write(const Quaternion& value, JsonWriter& writer) {
    Serializer<Vector4>::Write({value.x, value.y, value.z, value.w}, writer);
}

void Serializer<Color>::Read(Color& value, const Json& json, Reader& reader) {
    const std::string_view text = reader.String(json);
    const std::string_view name = text.substr(0, text.find('@'));
    value = name.starts_with('#') ? ParseHexColor(name, reader) : reader.FindColor(name);
    if (name.size() == text.size()) return;
    const auto [end, error] = std::from_chars(name.end() + 1, text.end(), value.a);
    if (error != std::errc() || end != text.end()) reader.Fail("\"{}\" has no valid alpha", text);
}

void Serializer<AnimationCurve>::Read(AnimationCurve& value, const Json& json, Reader& reader) {
    std::vector<std::vector<float>> rows;
    Serializer<decltype(rows)>::Read(rows, json, reader);
    auto& keys = value.keys;
    keys.clear();
    for (const auto& row : rows) {
        // Each earlier row has added one key, so the number of keys is the index of this row.
        const Reader::Inside inside(reader, keys.size());
        if (row.size() < 2 || row.size() > 4) reader.Fail("expected a time, a value and up to two slopes");
        // Equal times pass, which allows a jump in the value.
        if (!keys.empty() && row[0] < keys.back().time) reader.Fail("the times must rise");
        keys.push_back({row[0], row[1]});
    }
    // A second pass, because a slope may depend on the key that follows. A third number alone
    // serves both sides: [1, 2, 5] has slope 5 in and out.
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].slopeIn = rows[i].size() > 2 ? rows[i][2] : SlopeBetweenNeighbours(keys, i);
        keys[i].slopeOut = rows[i].size() > 3 ? rows[i][3] : keys[i].slopeIn;
    }
}

} // namespace Engine
