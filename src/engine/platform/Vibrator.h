#pragma once

#include "engine/base/Service.h"
#include "engine/platform/Device.h"

namespace Engine {

// The device's vibrator. Nothing happens where there is none.
class Vibrator : public Service<Vibrator> {
public:
    explicit Vibrator(Device& device) : device(device) {}

    // The Android API level; 0 on any other system.
    static int ApiLevel() { return Current().device.ApiLevel(); }

    static void Vibrate(int milliseconds) { VibratePattern({0, milliseconds}); }
    // Milliseconds off and on in turn, played once.
    static void VibratePattern(const std::vector<int>& pattern) { Current().device.Vibrate(pattern); }

private:
    Device& device;
};

} // namespace Engine
