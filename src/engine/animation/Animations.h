#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Roster.h"
#include "engine/base/Service.h"

namespace Engine {

class Animator;
class ParticleSystem;
class PlayableDirector;

// Steps the running animators, timelines and particle systems.
class Animations : public Service<Animations> {
public:
    void Update();
    // Gives a pose to the animators that were enabled after the update, so that none is drawn without one.
    void PoseNewcomers();

private:
    friend class Animator;
    friend class ParticleSystem;
    friend class PlayableDirector;

    Roster<Animator> animators;
    Roster<PlayableDirector> directors;
    std::vector<Ref<Animator>> newcomers;
    Roster<ParticleSystem> particleSystems; // those with something to do
    uint64_t particleSeed = 0;
};

} // namespace Engine
