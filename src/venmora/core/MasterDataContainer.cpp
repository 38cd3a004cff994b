/*
 * Searches the list from the front on every call and compares the run-time class of the entries.
 * Null entries are skipped, so the list of classes can be shorter than the list of data.
 */
#include "venmora/core/MasterDataContainer.h"

#include "engine/reflect/TypeRegistry.h"

namespace Venmora::Core {
namespace {

// Dereferences the asset, so callers test it for null first.
const Type& ClassOf(const Asset<AMasterData>& data) {
    return *TypeRegistry::InstanceOf(*data).type;
}

} // namespace

Asset<AMasterData> DefaultMasterDataContainer::GetData(TypeId type) const {
    for (const Asset<AMasterData>& data : datas)
        if (data && ClassOf(data).id == type) return data;
    return nullptr;
}

Asset<AMasterData> DefaultMasterDataContainer::GetDataOfKind(TypeId base) const {
    for (const Asset<AMasterData>& data : datas)
        if (data && ClassOf(data).Is(base)) return data;
    return nullptr;
}

std::vector<const Type*> DefaultMasterDataContainer::allImplementedMasterTypes() const {
    std::vector<const Type*> classes;
    for (const Asset<AMasterData>& data : datas)
        if (data) classes.push_back(&ClassOf(data));
    return classes;
}

} // namespace Venmora::Core
