#pragma once

#include "borvale/movies/AMovieController.h"
#include "engine/base/AnimationCurve.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// The pilot lies in the snow, comes to, and the view widens.
class GameStartMovie : public AMovieController {
public:
    // `onUpdate` steps the systems, which the first two frames need to settle.
    Routine PlayIE(Entity& playerEntity, std::function<void()> onUpdate) const;

    float startFOV = 4.5f;
    AnimationCurve cameraCurve;

    REFLECT(GameStartMovie, AMovieController, startFOV, cameraCurve)
};

} // namespace Borvale
