#pragma once

#include "borvale/movies/AMovieController.h"
#include "engine/base/Waits.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// A moment to see what has happened.
class GameFailedMovie : public AMovieController {
public:
    Routine PlayIE(Entity& /*playerEntity*/) const { return WaitSeconds(3); }
};

} // namespace Borvale
