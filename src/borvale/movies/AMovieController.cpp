/*
 * Adds up frame times to drive a tween, one call a frame.
 */
#include "borvale/movies/AMovieController.h"

#include "engine/base/Time.h"

namespace Borvale {

Routine AMovieController::TweenOnCoroutine(std::function<void(float)> tween, float duration) {
    float time = 0;
    // A duration of zero never calls the function.
    while (time < duration) {
        time += Time::DeltaTime();
        tween(time / duration);
        co_await NextFrame();
    }
}

} // namespace Borvale
