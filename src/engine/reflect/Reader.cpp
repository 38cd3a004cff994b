/*
 * Checks the kind of each JSON value and turns a mismatch into a Failure that names its place. The
 * typed getters share one check, and their errors end in FailHere, which spells out the path kept
 * by the Inside objects. References returned by the getters point into the document, so it must
 * outlive them.
 */
#include "engine/reflect/Reader.h"

#include "engine/reflect/TypeRegistry.h"

namespace Engine {
namespace {

template <class Kind>
const Kind& Expect(const Reader& reader, const Json& json, std::string_view description) {
    const Kind* value = json.If<Kind>();
    if (!value) reader.Fail("expected {}", description);
    return *value;
}

} // namespace

bool Reader::Bool(const Json& json) const {
    return Expect<bool>(*this, json, "true or false");
}

// A number written as 3.0 is held as a double, so it is refused here.
int64_t Reader::Integer(const Json& json) const {
    return Expect<int64_t>(*this, json, "a whole number");
}

float Reader::Number(const Json& json) const {
    // The 3 in a file is held as an int64_t, so a float has to accept both kinds.
    if (const auto* whole = json.If<int64_t>()) return static_cast<float>(*whole);
    const auto number = static_cast<float>(Expect<double>(*this, json, "a number"));
    // A double such as 1e300 becomes infinite as a float.
    if (!std::isfinite(number)) Fail("the number is out of range");
    return number;
}

const std::string& Reader::String(const Json& json) const {
    return Expect<std::string>(*this, json, "a text");
}

const Json::Array& Reader::Array(const Json& json) const {
    return Expect<Json::Array>(*this, json, "a list");
}

const Json::Object& Reader::Object(const Json& json) const {
    return Expect<Json::Object>(*this, json, "an object");
}

const Type* Reader::ConcreteType(std::string_view name, TypeId base) const {
    const Type* type = TypeRegistry::Find(name);
    if (type && type->Is(base) && !type->IsAbstract()) return type;
    if (!IsStrict()) return nullptr;
    if (!type) Fail("unknown type \"{}\"", name);
    Fail("{} is not a concrete kind of {}", name, base->name);
}

Instance Reader::FindInScene(const std::string&, TypeId) {
    Fail("a scene object cannot be named here");
}

Color Reader::FindColor(std::string_view name) {
    Fail("\"{}\" is no colour", name);
}

// The steps "items", 2, "count" give "items[2].count". The text must be complete before the throw,
// because unwinding destroys the Inside objects and empties the path.
void Reader::FailHere(const std::string& message) const {
    std::string place;
    for (const auto& step : path) {
        if (const auto* member = std::get_if<std::string_view>(&step))
            place += fmt::format("{}{}", place.empty() ? "" : ".", *member);
        else
            place += fmt::format("[{}]", std::get<size_t>(step));
    }
    throw Failure(fmt::format("{}: {}{}{}", file, place, place.empty() ? "" : ": ", message));
}

} // namespace Engine
