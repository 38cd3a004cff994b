#pragma once

#include "support/Harness.h"

namespace Borvale::Playthrough {

// Throws as soon as a playthrough goes wrong: on a logged error or warning, when nothing has been achieved for two
// minutes, when the player has left the land, and when a minion has been left behind.
class Watchdog {
public:
    // To be called after every frame.
    void Check(Engine::Harness& game, double seconds);

private:
    void CheckProgress(double seconds);
    void CheckMinions(double seconds);

    double nextCheck = 0;
    std::vector<int> achievements;
    double lastAchieved = 0;
    double lastTogether = 0;
};

} // namespace Borvale::Playthrough
