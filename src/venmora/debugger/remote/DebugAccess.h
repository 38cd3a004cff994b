#pragma once

#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Debugger {

// Where the spreadsheets are and what unlocks debug mode. Every developer keeps their own copy, which git ignores; see
// docs/debug-mode.md.
class DebugAccess : public DataAsset {
public:
    static constexpr const char* Address = "private/DebugAccess";

    // One with nothing set when there is no such file, or it is broken.
    static Asset<DebugAccess> Load();

    bool CanCheckPassword() const {
        return !serviceAddress.empty() && !DEBUGSYSTEM_LOGINPASS_SHEETID.empty() && !PRIVATE_KEY.empty();
    }
    std::string DocumentAddress(std::string_view spreadSheetID) const;

    std::string serviceAddress;
    float timeoutSeconds = 15;
    std::string DEBUGSYSTEM_LOGINPASS_SHEETID;
    std::string PRIVATE_KEY;

    REFLECT(DebugAccess, DataAsset, serviceAddress, timeoutSeconds, DEBUGSYSTEM_LOGINPASS_SHEETID, PRIVATE_KEY)
};

} // namespace Venmora::Debugger
