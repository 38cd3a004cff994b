#pragma once

#include <string_view>

namespace Engine {

struct TypeTag {
    std::string_view name; // as written in C++, with namespaces
};

// Identifies a type. Unlike typeid it needs no more than a forward declaration.
using TypeId = const TypeTag*;

namespace Detail {

// The "X" of a signature that ends in "[T = X]".
constexpr std::string_view TemplateArgument(std::string_view signature) {
    const size_t start = signature.find(" = ") + 3;
    return signature.substr(start, signature.size() - start - 1);
}

template <class T>
constexpr std::string_view TypeName() {
    return TemplateArgument(__PRETTY_FUNCTION__);
}

template <class T>
inline constexpr TypeTag typeTag{TypeName<T>()};

} // namespace Detail

template <class T>
constexpr TypeId IdOf() {
    return &Detail::typeTag<T>;
}

// Throws the error for following an empty handle to the given type.
[[noreturn]] void FailEmpty(TypeId type);

} // namespace Engine
