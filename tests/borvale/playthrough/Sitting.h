#pragma once

#include "borvale/playthrough/Album.h"
#include "borvale/playthrough/Journal.h"
#include "borvale/playthrough/Watchdog.h"

#include <random>

namespace Borvale::Playthrough {

// Thrown out of a step in which the application was started again, since nothing that was seen before it still exists.
struct Restarted {};

// The shipped game, started on an empty data folder and watched frame by frame. All game time passes through here.
class Sitting {
public:
    struct Options {
        uint64_t seed = 1;
        // Ends the application about once a minute, by a clean quit and by a kill in turn.
        bool restarts = false;
    };

    explicit Sitting(const Options& options);

    void Step();
    void Wait(double seconds);
    // False when the time runs out first, or the game takes the controls away.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    // Lets a panel finish coming in, and puts the first sight of it in the album.
    void Behold(const std::string& panel);

    TestDevice& Device() { return game.device; }
    double Seconds() const { return seconds; }

    Journal journal;
    // How often the application was ended, by what was going on.
    std::map<std::string, int> restarts;

private:
    void TakePictures();
    void RestartWhenDue();

    Options options;
    Album album;
    Harness game;
    Watchdog watchdog;
    double seconds = 0;

    std::string picturedQuest;
    double nextPicture = 0;

    std::mt19937 dice;
    std::string lastScene;
    double nextRestart = 0;
    bool killsNext = false;
};

} // namespace Borvale::Playthrough
