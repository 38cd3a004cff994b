#pragma once

#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::ECS {

// A pooled entity that plays one sound.
struct SpawnSoundComponent : IComponent {
    Ref<AudioSource> audioSource;
    bool manualControllVolume = false; // whoever asked for the sound sets its volume
    float maxVolume = 1;

    REFLECT(SpawnSoundComponent, IComponent, audioSource, manualControllVolume, maxVolume)
};

struct SoundPlayerGroup : ComponentGroup<SoundPlayerGroup, SpawnSoundComponent> {};

} // namespace Venmora::ECS
