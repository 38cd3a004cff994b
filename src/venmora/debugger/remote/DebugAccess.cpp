/*
 * Reads the developer's access file and builds document addresses from what it holds.
 */
#include "venmora/debugger/remote/DebugAccess.h"

#include "engine/base/Log.h"
#include "engine/platform/Http.h"
#include "engine/scene/Assets.h"

namespace Venmora::Debugger {

Asset<DebugAccess> DebugAccess::Load() {
    try {
        if (Assets::Exists(Address)) return Assets::Load<DebugAccess>(Address);
    } catch (const std::exception&) {
        // Without the reason, which may quote the key.
        Log::Error("{}.json cannot be read", Address);
    }
    // Callers get an asset with defaults instead of null: the service address is then empty and
    // CanCheckPassword gives false.
    return MakeAsset<DebugAccess>();
}

std::string DebugAccess::DocumentAddress(std::string_view spreadSheetID) const {
    return serviceAddress + "/spreadsheets/d/" + Http::Escape(spreadSheetID);
}

} // namespace Venmora::Debugger
