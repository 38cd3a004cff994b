/*
 * Sorts the registered classes into components and groups, and uses the position in each list as
 * the class's number. Entities size their tables by these lists and index them with the numbers.
 */
#include "venmora/ecs/entity/ECSDefinition.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeRegistry.h"
#include "venmora/ecs/entity/ComponentGroup.h"

namespace Venmora::ECS {

namespace {

size_t IndexOf(const std::vector<const Type*>& types, TypeId id, std::string_view kind) {
    const auto found = std::ranges::find(types, id, &Type::id);
    if (found == types.end()) Fail("{} is not a registered {}", id->name, kind);
    return found - types.begin();
}

} // namespace

ECSDefinition::ECSDefinition() {
    for (const Type* type : TypeRegistry::All()) {
        // The base class itself carries no data and gets no number.
        if (type->Is<IComponent>() && type->id != IdOf<IComponent>()) componentTypes.push_back(type);
        if (type->Is<ComponentGroup<>>() && !type->IsGeneric()) groupTypes.push_back(type);
    }
    // Each component id is a bit position, so 64 classes fit and a 65th stops the construction.
    if (componentTypes.size() > ComponentBits().size())
        Fail("ComponentBits is too narrow for {} classes of component", componentTypes.size());
}

size_t ECSDefinition::GetComponentId(TypeId component) {
    return IndexOf(Tables().componentTypes, component, "component");
}

size_t ECSDefinition::GetComponentGroupIDSlot(TypeId group) {
    return IndexOf(GroupTypes(), group, "component group");
}

} // namespace Venmora::ECS
