#pragma once

#include "engine/base/Service.h"
#include "engine/reflect/Type.h"

namespace Engine {

template <class T>
const Type& TypeOf();

// The classes that data can name, in the order in which they were added. Each folder adds its own in one function, in a
// file that includes Register.h.
class TypeRegistry : public Service<TypeRegistry> {
public:
    // Adds each class after its bases. Adding one again does nothing.
    template <class... Classes>
    void Add() {
        (Add(TypeOf<Classes>()), ...);
    }

    static const std::vector<const Type*>& All() { return Current().types; }

    // All null on a miss. A short name that two classes share finds neither.
    static const Type* Find(std::string_view shortOrFullName);
    static const Type* Find(TypeId id);
    static const Type* Find(const std::type_info& info);

    // The whole object behind a reference to one of its bases. Throws when its class is not registered.
    template <class T>
    static Instance InstanceOf(const T& object) {
        return {&Require(typeid(object)), const_cast<void*>(dynamic_cast<const void*>(&object))};
    }

private:
    void Add(const Type& type);
    static const Type& Require(const std::type_info& info);

    std::vector<const Type*> types;
    std::unordered_map<std::string_view, const Type*> byName;
    std::unordered_map<TypeId, const Type*> byId;
    std::unordered_map<const std::type_info*, const Type*> byInfo;
};

} // namespace Engine
