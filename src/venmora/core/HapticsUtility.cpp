/*
 * Turns a haptics type into a vibration whose length depends on the device's API level.
 */
#include "venmora/core/HapticsUtility.h"

#include "engine/platform/Vibrator.h"

namespace Venmora::Core {
namespace {

constexpr int LastOldApiLevel = 27;

// In milliseconds. Newer devices need longer pulses to be felt.
struct Pulse {
    int onNewDevices;
    int onOldDevices;

    // Level 27 still counts as old: a light pulse lasts 10 ms there and 40 ms from level 28 on.
    int Duration() const { return Vibrator::ApiLevel() > LastOldApiLevel ? onNewDevices : onOldDevices; }
};

constexpr Pulse LightPulse{40, 10};
constexpr Pulse MediumPulse{60, 20};
constexpr int SuccessPause = 50;

} // namespace

void HapticsUtility::Vibrate(HapticsType type) const {
    switch (type) {
    case HapticsType::Tiny: return;
    case HapticsType::Light: return Vibrator::Vibrate(LightPulse.Duration());
    case HapticsType::Medium: return Vibrator::Vibrate(MediumPulse.Duration());
    case HapticsType::Success:
        // Waits and pulses alternate, starting with a wait of 0: on a new device 60 on, 50 off, 60
        // on.
        return Vibrator::VibratePattern({0, MediumPulse.Duration(), SuccessPause, MediumPulse.Duration()});
    }
}

} // namespace Venmora::Core
