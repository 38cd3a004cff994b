#pragma once

#include "engine/base/Roster.h"
#include "engine/base/Service.h"

namespace Engine {

class AudioSource;
class SoundDevice;

// Keeps the time of the playing sources, and has the sound device follow them if there is one.
class Audio : public Service<Audio> {
public:
    // Null, or a device that does not open, leaves the game silent; the latter with a warning.
    void Open(SoundDevice* soundDevice);
    void Update();

private:
    friend class AudioClip;
    friend class AudioSource;

    SoundDevice* device = nullptr;
    Roster<AudioSource> playingSources;
};

} // namespace Engine
