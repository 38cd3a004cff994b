/*
 * Handles objects whose class is known only at run time, through the tables of fields, methods and
 * bases in their Type. ReadFields, WriteFields, CopyFields and ClearFields walk the type's field
 * list and give each field's address to that field's own operations. The address comes from
 * Field::In, which has Instance::As move the object pointer to the class that declared the field.
 * AddBase has already put the bases' fields into the same list, so these walks need no recursion.
 */
#include "engine/reflect/Type.h"

#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/Reader.h"

namespace Engine {
namespace {

// The result points into the vector, so it holds only until the vector grows. Of several members
// with one name, the first is found.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::find_if(members.begin(), members.end(), [&](auto& each) { return each.name == name; });
    return found == members.end() ? nullptr : &*found;
}

// Anything but an object is shorthand, and so is an object whose first member is no field of the
// type. An empty object counts as an ordinary one that names nothing.
bool IsShorthand(const Type& type, const Json& json) {
    if (type.shorthand.empty()) return false;
    const auto* members = json.If<Json::Object>();
    return !members || (!members->empty() && !type.FindField(members->front().name));
}

} // namespace

void* Instance::As(TypeId target) const {
    if (!object || type->id == target) return object;
    // Goes up depth first. Each upcast may shift the address, since a base need not lie at the
    // start of the derived object, so the pointer must pass through every step.
    for (const Type::Base& base : type->bases)
        if (void* found = Instance{base.type, base.upcast(object)}.As(target)) return found;
    return nullptr;
}

Type::Type(TypeId id, const std::type_info& info) : id(id), info(&info), fullName(id->name) {
    // "A::B::C" becomes "A.B.C".
    for (size_t at = fullName.find("::"); at != std::string::npos; at = fullName.find("::", at))
        fullName.replace(at, 2, ".");
    // The last dot is sought before any '<', so "A.Box<B.Item>" gives "Box<B.Item>". With no dot,
    // npos + 1 wraps to 0 and the whole name is kept.
    name = fullName.substr(fullName.rfind('.', fullName.find('<')) + 1);
}

bool Type::Is(TypeId other) const {
    return id == other || std::any_of(bases.begin(), bases.end(), [&](auto& base) { return base.type->Is(other); });
}

const Field* Type::FindField(std::string_view fieldName) const {
    return FindByName(fields, fieldName);
}

const Method* Type::FindMethod(std::string_view methodName) const {
    return FindByName(methods, methodName);
}

Instance Type::Create() const {
    if (IsAbstract()) Fail("{} is abstract", fullName);
    return {this, create()};
}

// The lists are copied as they stand now, so the base must be complete before it is added. A
// copied field keeps its declaring class, which lets Field::In find it in the derived object.
void Type::AddBase(Base base) {
    bases.push_back(base);
    fields.insert(fields.end(), base.type->fields.begin(), base.type->fields.end());
    methods.insert(methods.end(), base.type->methods.begin(), base.type->methods.end());
}

void ReadFields(Instance instance, const Json& json, Reader& reader) {
    const Type& type = *instance.type;
    if (reader.IsStrict() && IsShorthand(type, json)) {
        const Field* field = type.FindField(type.shorthand);
        if (!field) reader.Fail("the shorthand of {} names no field", type.name);
        // The whole JSON value goes to the one field. This relies on the Fail above not returning,
        // since field would be null.
        return field->operations->read(field->In(instance), json, reader);
    }
    for (const auto& [name, value] : reader.Object(json)) {
        // Names no field, so strict reading would otherwise fail on it.
        if (name == "$type") continue;
        const Reader::Inside inside(reader, name);
        if (const Field* field = type.FindField(name))
            reader.Salvage([&] { field->operations->read(field->In(instance), value, reader); });
        else if (reader.IsStrict())
            reader.Fail("{} has no such field", type.name);
    }
}

void WriteFields(Instance instance, JsonWriter& writer) {
    writer.BeginObject();
    for (const Field& field : instance.type->fields) {
        writer.FieldName(field.name);
        field.operations->write(field.In(instance), writer);
    }
    writer.EndObject();
}

void CopyFields(Instance instance, Instance original, const CopyMap& copies) {
    for (const Field& field : instance.type->fields)
        field.operations->copy(field.In(instance), field.In(original), copies);
}

void ClearFields(Instance instance) {
    for (const Field& field : instance.type->fields) field.operations->clear(field.In(instance));
}

} // namespace Engine
