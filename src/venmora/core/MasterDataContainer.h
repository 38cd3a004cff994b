#pragma once

#include "engine/reflect/Type.h"
#include "venmora/core/AMasterData.h"

namespace Venmora::Core {

// Answers which master data belongs to a class. The first match wins, and a miss is empty.
class IMasterDataContainer {
public:
    virtual ~IMasterDataContainer() = default;

    // Subclasses of T match too.
    template <class T>
    Asset<T> GetData() const {
        return GetDataOfKind(IdOf<T>()).template As<T>();
    }

    // Only that very class matches.
    virtual Asset<AMasterData> GetData(TypeId type) const = 0;
    // The class of each entry, in order.
    virtual std::vector<const Type*> allImplementedMasterTypes() const = 0;

private:
    virtual Asset<AMasterData> GetDataOfKind(TypeId base) const = 0;
};

// The container over a list, which must outlive it.
class DefaultMasterDataContainer : public IMasterDataContainer {
public:
    explicit DefaultMasterDataContainer(const std::vector<Asset<AMasterData>>& datas) : datas(datas) {}

    using IMasterDataContainer::GetData;
    Asset<AMasterData> GetData(TypeId type) const override;
    std::vector<const Type*> allImplementedMasterTypes() const override;

private:
    Asset<AMasterData> GetDataOfKind(TypeId base) const override;

    const std::vector<Asset<AMasterData>>& datas;
};

} // namespace Venmora::Core
