#pragma once

#include "engine/scene/Asset.h"

namespace Engine {

struct Samples;

// A WAV or Ogg Vorbis file: "sounds/ui/Click.wav".
class AudioClip : public DataAsset {
public:
    // In seconds, with or without a sound card.
    float Length() const { return length; }

    void LoadFile(const std::filesystem::path& path) override;

private:
    friend class AudioSource;

    float length = 0;
    std::shared_ptr<Samples> samples; // empty when nothing can be heard
};

} // namespace Engine
