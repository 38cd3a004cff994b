/*
 * Turns frame times into whole seconds on a save record, which the utility's set-up hands to the
 * counter.
 */
#include "venmora/core/records/PlayTimeRecord.h"

#include "engine/base/Time.h"
#include "venmora/core/CoreSettingsInstance.h"
#include "venmora/core/save/SaveData.h"

namespace Venmora::Core {

void PlayTimeCounter::CountPlayTime(float deltaTime) {
    timeCounter += deltaTime;
    if (timeCounter < 1) return;
    // Subtracted, not zeroed, to keep the fraction: 0.7 + 0.5 = 1.2 counts one second and carries
    // 0.2.
    timeCounter -= 1;
    // Seconds that pass before a record is set are dropped; the limit prevents signed overflow.
    if (saveData && saveData->playTime < std::numeric_limits<int>::max()) ++saveData->playTime;
}

void PlayTimeCounter::Update() {
    CountPlayTime(Time::DeltaTime());
}

Task<> PlayTimeRecordUtility::SetupAsync(CoreSettingsInstance& settingsInstance) {
    PlayTimeCounter::Instance().saveData = settingsInstance.saveData->GetSaveData<PlayTimeSaveData>();
    _isInitialized = true;
    co_return;
}

} // namespace Venmora::Core
