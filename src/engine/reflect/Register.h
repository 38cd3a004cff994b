/*
 * Builds the runtime description of a class from its REFLECT table, on the first call of TypeOf.
 * The builder passes itself to the class's ListMembers, which calls Add for each listed member.
 * Fields and methods are stored as plain functions on void*, so code that handles them needs no
 * template.
 */
#pragma once

// Turns REFLECT tables into Types. Only the files that register classes need to include this.

#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"

namespace Engine {
namespace Detail {

template <class T>
constexpr ValueOperations MakeOperations() {
    using Form = Serializer<T>;
    ValueOperations operations{
        .type = IdOf<T>(),
        .read = [](void* value, const Json& json,
                   Reader& reader) { Form::Read(*static_cast<T*>(value), json, reader); },
        .write = [](const void* value, JsonWriter& writer) { Form::Write(*static_cast<const T*>(value), writer); },
        .copy =
            [](void* value, const void* original, const CopyMap& copies) {
                Form::Copy(*static_cast<T*>(value), *static_cast<const T*>(original), copies);
            },
        .clear = [](void* value) { *static_cast<T*>(value) = T(); },
    };
    // A serializer that declares a Referent, as that of Ref does, also gets the means to read and
    // rebind its target.
    if constexpr (requires { typename Form::Referent; }) {
        operations.referent = IdOf<typename Form::Referent>();
        operations.target = [](const void* value) -> void* { return static_cast<const T*>(value)->Get(); };
        operations.bind = [](void* value, Instance target) { Form::Bind(*static_cast<T*>(value), target); };
    }
    return operations;
}

template <class T>
inline constexpr ValueOperations valueOperations = MakeOperations<T>();

template <class Class>
struct TypeBuilder {
    Type type{IdOf<Class>(), typeid(Class)};

    TypeBuilder() {
        // Tracked is left out for itself, since TypeOf would otherwise call itself while its own
        // static is being built.
        if constexpr (std::is_base_of_v<Tracked, Class> && !std::same_as<Tracked, Class>) AddBases(TypeList<Tracked>());
        if constexpr (requires { requires std::same_as<typename Class::ReflectedClass, Class>; }) {
            AddBases(typename Class::ReflectedBases());
            Class::ListMembers(*this);
        } else if constexpr (requires { typename Class::ReflectedClass; }) {
            AddBases(TypeList<typename Class::ReflectedClass>());
        }
        if constexpr (requires { Class::Shorthand; }) type.shorthand = Class::Shorthand;
        if constexpr (std::is_default_constructible_v<Class>) type.create = []() -> void* { return new Class(); };
    }

    template <class... Bases>
    void AddBases(TypeList<Bases...>) {
        (type.AddBase({&TypeOf<Bases>(), &Upcast<Bases>}), ...);
    }

    template <class Base>
    static void* Upcast(void* object) {
        return static_cast<Base*>(static_cast<Class*>(object));
    }

    template <auto Member>
    void Add(std::string_view name) {
        if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
            type.methods.push_back({name, type.id, [](void* object) { (static_cast<Class*>(object)->*Member)(); }});
        } else {
            using Value = std::remove_reference_t<decltype(std::declval<Class&>().*Member)>;
            const auto locate = [](void* object) -> void* { return &(static_cast<Class*>(object)->*Member); };
            type.fields.push_back({name, type.id, locate, &valueOperations<Value>});
        }
    }
};

} // namespace Detail

template <class T>
const Type& TypeOf() {
    static const Detail::TypeBuilder<T> builder;
    return builder.type;
}

} // namespace Engine
