#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common {

// A field that names one subclass of T without holding an object of it. In content: the class name.
template <class T>
class TypeChoice {
public:
    // Null when nothing is chosen or the name is not registered.
    const Type* type() const {
        if (!typeCache) typeCache = TypeRegistry::Find(assemblyQualifiedName);
        return typeCache;
    }

    std::string typeName; // for display in an authoring tool
    std::string assemblyQualifiedName;

    REFLECT(TypeChoice, (), typeName, assemblyQualifiedName)

private:
    mutable const Type* typeCache = nullptr;
};

} // namespace Venmora::Common

namespace Engine {

// A bare class name is checked while it is read, so that a misspelt one is a content error.
template <class T>
struct Serializer<Venmora::Common::TypeChoice<T>> : PlainSerializer<Venmora::Common::TypeChoice<T>> {
    using Choice = Venmora::Common::TypeChoice<T>;

    static void Read(Choice& choice, const Json& json, Reader& reader) {
        choice = {};
        if (json.IsNull()) return;
        const auto* name = json.If<std::string>();
        if (!name) return ReadFields({&TypeOf<Choice>(), &choice}, json, reader);
        const Type* type = TypeRegistry::Find(*name);
        if (!type || !type->Is<T>()) reader.Fail("\"{}\" is no kind of {}", *name, IdOf<T>()->name);
        choice.typeName = type->name;
        choice.assemblyQualifiedName = type->fullName;
    }
    static void Write(const Choice& choice, JsonWriter& writer) {
        WriteFields({&TypeOf<Choice>(), const_cast<Choice*>(&choice)}, writer);
    }
};

} // namespace Engine
