#pragma once

#include "borvale/playthrough/Sitting.h"

namespace Engine {
class Selectable;
class Slider;
} // namespace Engine

namespace Borvale::Playthrough {

// One finger on the screen: the only way in which the player acts on the game.
class Hands {
public:
    explicit Hands(Sitting& sitting) : sitting(sitting) {}

    // Holds the stick so that the player walks that way from the next frame on, unless the screen is covered.
    void Steer(const Vector3& direction);
    void Lift();
    // After a restart, which has let go of the finger.
    void Forget() { stickOrigin.reset(); }

    // Whether it is on the screen, takes presses and has nothing in front of it.
    static bool CanTap(const Selectable& control);
    // False, with nothing done, when it cannot be tapped.
    bool Tap(const Selectable& control);
    // Touches the slider at that share of its width.
    void Slide(const Slider& slider, float value);

private:
    void TapAt(Vector2 point);

    Sitting& sitting;
    std::optional<Vector2> stickOrigin; // while the finger is down
};

} // namespace Borvale::Playthrough
