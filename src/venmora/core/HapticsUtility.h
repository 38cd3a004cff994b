#pragma once

#include "venmora/core/HapticsType.h"
#include "venmora/core/IUtilityPresenter.h"

namespace Venmora::Core {

// Plays short vibration patterns on a device that can.
class HapticsUtility : public IUtilityPresenter {
public:
    Task<> SetupAsync(CoreSettingsInstance&) override { return {}; }
    bool isInitialized() const override { return true; }

    // Tiny is too faint for a vibrator and plays nothing.
    void Vibrate(HapticsType type) const;
};

} // namespace Venmora::Core
