#pragma once

#include "engine/reflect/Type.h"
#include "venmora/common/Namespaces.h"

#include <algorithm>
#include <functional>

namespace Venmora::Common {

// The registered classes and interfaces below a base that the predicate accepts, in the order of their registration.
std::vector<const Type*> GetSubClassesOnEditor(TypeId parentType,
                                               const std::function<bool(const Type&)>& predicate = {});

// Lists the registered kinds of T, abstract ones included, but no instances of class templates.
template <class T>
struct SubClassGetter {
    explicit SubClassGetter(const std::vector<TypeId>& excludedTypes = {})
        : targetTypes(GetSubClassesOnEditor(IdOf<T>(), [&](const Type& type) {
              return !type.IsGeneric() && std::ranges::count(excludedTypes, type.id) == 0;
          })) {
        for (const Type* type : targetTypes) typeNames.push_back(type->name);
    }

    std::vector<const Type*> targetTypes;
    std::vector<std::string> typeNames; // in the same order
};

} // namespace Venmora::Common
