#pragma once

#include "engine/base/Statics.h"
#include "venmora/common/Namespaces.h"

#include <bitset>
#include <vector>

namespace Engine {
class Type;
}

namespace Venmora::ECS {

// One flag for each class of component, by id.
using ComponentBits = std::bitset<64>;

// Numbers the component and group classes of the type registry. The numbers hold for one run and are never stored.
// Asking about any other class throws.
class ECSDefinition {
public:
    ECSDefinition();

    // Builds the tables now instead of on first use. Later calls do nothing.
    static void Init() { Tables(); }

    static size_t ComponentCount() { return Tables().componentTypes.size(); }
    static size_t ComponentGroupCount() { return GroupTypes().size(); }
    // By slot.
    static const std::vector<const Type*>& GroupTypes() { return Tables().groupTypes; }

    static size_t GetComponentId(TypeId component);
    static ComponentBits GetComponentBit(TypeId component) { return ComponentBits().set(GetComponentId(component)); }
    static size_t GetComponentGroupIDSlot(TypeId group);

    // These search the tables only once for each class.
    template <class T>
    static size_t GetComponentId() {
        return Statics::Get<CachedId<T>>().value;
    }
    template <class T>
    static ComponentBits GetComponentBit() {
        return ComponentBits().set(GetComponentId<T>());
    }
    template <class T>
    static size_t GetComponentGroupIDSlot() {
        return Statics::Get<CachedSlot<T>>().value;
    }

private:
    template <class T>
    struct CachedId {
        size_t value = GetComponentId(IdOf<T>());
    };
    template <class T>
    struct CachedSlot {
        size_t value = GetComponentGroupIDSlot(IdOf<T>());
    };

    static const ECSDefinition& Tables() { return Statics::Get<ECSDefinition>(); }

    std::vector<const Type*> componentTypes;
    std::vector<const Type*> groupTypes;
};

} // namespace Venmora::ECS
