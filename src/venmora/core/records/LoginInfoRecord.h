#pragma once

#include "venmora/core/IUtilityPresenter.h"
#include "venmora/core/save/ISaveData.h"

#include <cstdint>

namespace Venmora::ECS {

// The times of the previous launch and of this one, in ticks of 100 nanoseconds since 1970; 0 for none.
struct LoginInfoSaveData : ISaveData {
    int64_t lastLoginTimeBinary = 0;
    int64_t currentLoginTimeBinary = 0;

    REFLECT(LoginInfoSaveData, ISaveData, lastLoginTimeBinary, currentLoginTimeBinary)
};

} // namespace Venmora::ECS

namespace Venmora::Core {

// Notes the launch in the save data.
class LoginInfoRecordUtility : public IUtilityPresenter {
public:
    Task<> SetupAsync(CoreSettingsInstance& settingsInstance) override;
};

} // namespace Venmora::Core
