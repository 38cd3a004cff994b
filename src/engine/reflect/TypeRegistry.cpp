/*
 * Keeps the registered classes in one ordered list and in three maps, by name, id and type_info,
 * all filled by Add and read by the Find overloads.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/base/Error.h"

namespace Engine {
namespace {

template <class Map, class Key>
const Type* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

const Type* TypeRegistry::Find(std::string_view shortOrFullName) {
    return Lookup(Current().byName, shortOrFullName);
}

const Type* TypeRegistry::Find(TypeId id) {
    return Lookup(Current().byId, id);
}

const Type* TypeRegistry::Find(const std::type_info& info) {
    return Lookup(Current().byInfo, &info);
}

void TypeRegistry::Add(const Type& type) {
    // Recording the id first ends the recursion at a base that several classes share.
    if (!byId.emplace(type.id, &type).second) return;
    for (const Type::Base& base : type.bases) Add(*base.type);
    types.push_back(&type);
    byInfo[type.info] = &type;
    // A null entry marks a short name as ambiguous and reads like a miss; a third class leaves it
    // null.
    if (const auto [entry, isNew] = byName.emplace(type.name, &type); !isNew) entry->second = nullptr;
    // Comes after the short name, so a class whose two names are equal takes the key despite an
    // earlier clash.
    byName[type.fullName] = &type;
}

const Type& TypeRegistry::Require(const std::type_info& info) {
    const Type* type = Find(info);
    if (!type) Fail("The class {} is not registered", info.name());
    return *type;
}

} // namespace Engine
