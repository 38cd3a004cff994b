#pragma once

#include "borvale/playthrough/Hands.h"
#include "borvale/playthrough/Routes.h"

namespace Borvale::Playthrough {

// Takes the player along a way, a leg at a time: a stretch of walking, then perhaps one cell dug or one ride. Throws
// when the game does not do what the chart promised, as for a snag or a block that will not dig.
class Walker {
public:
    Walker(Sitting& sitting, Hands& hands) : sitting(sitting), hands(hands) {}

    // True when the leg has ended in the spot, with the player standing still.
    bool Approach(const Routes& routes, const Spot& spot) { return Follow(routes, routes.To(spot)); }
    // A pad answers only to a player who steps on it, and not to one who has been there all along.
    void StepOff(const Spot& pad);

private:
    using Way = std::vector<Routes::Step>;

    bool Follow(const Routes& routes, const Way& way);
    // Cuts every corner that it can. False when the leg was over before the last point.
    bool WalkAlong(const Chart& chart, const std::vector<Vector3>& points);
    // False when the game took the controls away.
    bool WalkTo(const Vector3& point, float tolerance);
    void Dig(const Chart& chart, const Vector3& middle);
    // False when the player has no explosive, or the blocks about the cell are not worth one.
    bool Blast(const Chart& chart, Vector2Int cell);
    void Ride(const FastTravelPointComponent& sleigh);

    Sitting& sitting;
    Hands& hands;
};

} // namespace Borvale::Playthrough
