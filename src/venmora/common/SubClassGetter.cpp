/*
 * Walks the type registry and gathers the types strictly below a base, dropping the base itself;
 * an empty predicate accepts them all.
 */
#include "venmora/common/SubClassGetter.h"

#include "engine/reflect/TypeRegistry.h"

namespace Venmora::Common {

std::vector<const Type*> GetSubClassesOnEditor(TypeId parentType, const std::function<bool(const Type&)>& predicate) {
    std::vector<const Type*> found;
    for (const Type* type : TypeRegistry::All())
        if (type->id != parentType && type->Is(parentType) && (!predicate || predicate(*type))) found.push_back(type);
    return found;
}

} // namespace Venmora::Common
