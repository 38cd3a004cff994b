#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Roster.h"
#include "engine/base/Service.h"

namespace Engine {

class Animator;
class PlayableDirector;

// Steps the running animators and timelines.
class Animations : public Service<Animations> {
public:
    void Update();
    // Gives a pose to the animators that were enabled after the update, so that none is drawn without one.
    void PoseNewcomers();

private:
    friend class Animator;
    friend class PlayableDirector;

    Roster<Animator> animators;
    Roster<PlayableDirector> directors;
    std::vector<Ref<Animator>> newcomers;
};

} // namespace Engine
