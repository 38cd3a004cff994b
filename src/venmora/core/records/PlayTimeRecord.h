#pragma once

#include "venmora/common/SingletonBehaviour.h"
#include "venmora/core/IUtilityPresenter.h"
#include "venmora/core/save/ISaveData.h"

namespace Venmora::Core {

struct PlayTimeSaveData : ISaveData {
    int playTime = 0; // seconds

    REFLECT(PlayTimeSaveData, ISaveData, playTime)
};

// Counts the seconds in which the game is not paused.
class PlayTimeCounter : public SingletonBehaviour<PlayTimeCounter> {
public:
    // Adds at most one second a call; the rest is carried over.
    void CountPlayTime(float deltaTime);

    std::shared_ptr<PlayTimeSaveData> saveData;

private:
    void Update() override;

    float timeCounter = 0;
};

// Points the counter at the save data's record.
class PlayTimeRecordUtility : public IUtilityPresenter {
public:
    Task<> SetupAsync(CoreSettingsInstance& settingsInstance) override;
};

} // namespace Venmora::Core
