#pragma once

#include "engine/base/TypeId.h"

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class Json;
class JsonWriter;
class Reader;
class Tracked;
class Type;

// An object together with its exact type.
struct Instance {
    const Type* type = nullptr;
    void* object = nullptr;

    // The object seen as that class or base; null when it is not one.
    void* As(TypeId target) const;
    template <class T>
    T* As() const {
        return static_cast<T*>(As(IdOf<T>()));
    }
    explicit operator bool() const { return object != nullptr; }
};

// From each object and component of an original to its counterpart in the copy.
using CopyMap = std::unordered_map<const Tracked*, Instance>;

// What can be done with a field's value without knowing its type.
struct ValueOperations {
    TypeId type;
    void (*read)(void* value, const Json& json, Reader& reader);
    void (*write)(const void* value, JsonWriter& writer);
    void (*copy)(void* value, const void* original, const CopyMap& copies);
    void (*clear)(void* value);

    // For a Ref or an Asset only: the class it refers to, and its target as that class.
    TypeId referent = nullptr;
    void* (*target)(const void* value) = nullptr;
    void (*bind)(void* value, Instance target) = nullptr;
};

struct Field {
    std::string_view name;
    TypeId declaringClass;
    void* (*locate)(void* declaringObject);
    const ValueOperations* operations;

    // Where the field lies in that object.
    void* In(Instance owner) const { return locate(owner.As(declaringClass)); }
};

struct Method {
    std::string_view name;
    TypeId declaringClass;
    void (*call)(void* declaringObject);

    void CallOn(Instance owner) const { call(owner.As(declaringClass)); }
};

// What is known of a class at run time. TypeOf<T>() builds it from the class's REFLECT table; it never changes.
class Type {
public:
    struct Base {
        const Type* type;
        void* (*upcast)(void* derived);
    };

    Type(TypeId id, const std::type_info& info);

    // Whether it is that class, derives from it or implements it.
    bool Is(TypeId other) const;
    template <class T>
    bool Is() const {
        return Is(IdOf<T>());
    }

    // Both null on a miss.
    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;

    // A new default-constructed object for the caller to own. Throws for an abstract class.
    Instance Create() const;
    bool IsAbstract() const { return create == nullptr; }
    bool IsGeneric() const { return id->name.ends_with('>'); }

    // Also takes over the base's fields and methods.
    void AddBase(Base base);

    TypeId id;
    const std::type_info* info;
    std::string fullName; // "Venmora.Core.SaveData"
    std::string name;     // "SaveData"
    std::vector<Base> bases;
    std::vector<Field> fields; // those of the bases first
    std::vector<Method> methods;
    std::string_view shorthand;
    void* (*create)() = nullptr;
};

// Sets the fields that the JSON object names and leaves the others as they are.
void ReadFields(Instance instance, const Json& json, Reader& reader);
void WriteFields(Instance instance, JsonWriter& writer);
// Both must be of one type. References to what `copies` lists point at the counterpart afterwards.
void CopyFields(Instance instance, Instance original, const CopyMap& copies);
// Empties every field, so that the object holds on to nothing.
void ClearFields(Instance instance);

} // namespace Engine
