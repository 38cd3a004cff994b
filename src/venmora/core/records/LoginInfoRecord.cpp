/*
 * Shifts the recorded login time back one place and stamps the present one each time SetupAsync
 * runs.
 */
#include "venmora/core/records/LoginInfoRecord.h"

#include "engine/base/Time.h"
#include "venmora/core/CoreSettingsInstance.h"
#include "venmora/core/save/SaveData.h"

namespace Venmora::Core {

Task<> LoginInfoRecordUtility::SetupAsync(CoreSettingsInstance& settingsInstance) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<100, std::nano::den>>;
    const auto record = settingsInstance.saveData->GetSaveData<LoginInfoSaveData>();
    // Must precede the next assignment, which overwrites the value; on a first launch it copies 0.
    record->lastLoginTimeBinary = record->currentLoginTimeBinary;
    // One second after the epoch gives 10,000,000.
    record->currentLoginTimeBinary = std::chrono::duration_cast<Ticks>(Time::Date().time_since_epoch()).count();
    _isInitialized = true;
    co_return;
}

} // namespace Venmora::Core
