#pragma once

#include "bench/Outings.h"

#include <set>

namespace Borvale {

class Samples;

// Loads an outing and follows its route by touch, there and back, stopping to dig whatever is in the way. A way
// one cell wide has room for only two or three minions, so the others are sent to the blocks about it.
class Digger : public Tracked {
public:
    explicit Digger(const Outing& outing);

    // Times every frame, up to its last pixel. Throws unless the game was played all that while: the player got on,
    // blocks broke, every minion dug and no error was logged.
    void Dig(double seconds, Samples& frames);

    GameTest game;

private:
    void MoveFinger();
    // The next in turn of those near the player that can be dug; null when there is none.
    AssignTargetComponent* NextBlockNearby();
    void Require(bool condition, std::string_view complaint) const;

    Outing outing;
    size_t nextStop = 0;
    Vector2Int nextCell;
    Vector3 lastPosition;
    int framesStuck = 0;
    int framesToStand = 0;
    size_t blocksOffered = 0;

    float lastArrival = 0;
    int blocksBroken = 0;
    std::set<const Entity*> diggers;
};

} // namespace Borvale
