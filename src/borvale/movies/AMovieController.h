#pragma once

#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

#include <functional>

namespace Borvale {

// Base of a cut-scene. Cut-scenes run while the systems stand still, so they keep their own time.
class AMovieController : public Component {
public:
    REFLECT(AMovieController, Component)

protected:
    // Calls the function once a frame with the progress. The last call may be a little past 1.
    static Routine TweenOnCoroutine(std::function<void(float)> tween, float duration);
};

} // namespace Borvale
