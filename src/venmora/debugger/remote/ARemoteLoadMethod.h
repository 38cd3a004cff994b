#pragma once

#include "venmora/core/AMasterData.h"
#include "venmora/debugger/remote/SpreadSheetUtility.h"

namespace Venmora::Debugger {

// Rebuilds one master data asset from a sheet. A method derives from ARemoteLoadMethodOf, is registered, and is named
// by its class in the RemoteLoadSettings.
class ARemoteLoadMethod {
public:
    virtual ~ARemoteLoadMethod() = default;

    virtual TypeId MasterType() const = 0;
    virtual Asset<AMasterData> Create(const Asset<AMasterData>& base, const std::optional<CSVTable>& rows) const = 0;

    REFLECT(ARemoteLoadMethod, ())
};

template <class T>
class ARemoteLoadMethodOf : public ARemoteLoadMethod {
public:
    // There are no rows when the download has failed. An empty result keeps the authored asset.
    virtual Asset<T> CreateRemoteData(const Asset<T>& baseMasterData,
                                      const std::optional<CSVTable>& rawCSVDatas) const = 0;
    virtual void EmbeddRemoteData(T& /*remoteMasterData*/, T& /*embbedingMasterData*/) const {}

private:
    TypeId MasterType() const final { return IdOf<T>(); }
    Asset<AMasterData> Create(const Asset<AMasterData>& base, const std::optional<CSVTable>& rows) const final {
        return CreateRemoteData(base.As<T>(), rows);
    }
};

} // namespace Venmora::Debugger
