#pragma once

#include "engine/base/Tracked.h"
#include "venmora/common/Namespaces.h"

#include <functional>

namespace Borvale {

// The player's settings as the whole process reads them. It holds no values, but asks whoever published it.
class SettingsDataInstance : public Tracked {
public:
    SettingsDataInstance(std::function<float()> getBGMVolume, std::function<float()> getSoundVolume,
                         std::function<bool()> getIsVibration)
        : GetBGMVolume(std::move(getBGMVolume)),
          GetSoundVolume(std::move(getSoundVolume)),
          GetIsVibration(std::move(getIsVibration)) {}

    float BGMVolume() const { return GetBGMVolume(); }
    float SoundVolume() const { return GetSoundVolume(); }
    bool IsVibration() const { return GetIsVibration(); }

private:
    std::function<float()> GetBGMVolume;
    std::function<float()> GetSoundVolume;
    std::function<bool()> GetIsVibration;
};

} // namespace Borvale
