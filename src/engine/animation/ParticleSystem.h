#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Emits, moves and draws many small short-lived things. Each call acts on the systems of its descendants too.
class ParticleSystem : public Component {
public:
    // Starts emitting from the beginning; particles that are in flight stay. Ignored while it is not running.
    void Play();
    // Stops emitting; particles that are in flight live on.
    void Stop();
    void Clear();
    // Whether this system is emitting.
    bool IsPlaying() const;

    REFLECT(ParticleSystem, Component)
};

} // namespace Engine
