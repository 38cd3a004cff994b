#pragma once

#include "borvale/support/GameTest.h"

namespace Borvale {

// A game to load, and a way to dig through it.
struct Outing {
    std::string name;
    GameTest::Setup setup;
    std::vector<Vector2Int> route; // (line, cell); the first is where the player starts
    int diggers = 0;               // the minions who follow the player
};

// One on each island of the shipped stage, at the last quest: all is built, every block has been seen, four minions
// work the generators and eight dig.
std::vector<Outing> LateOutings();

// The same on a stage four times as wide and as long. The further islands have no props.
Outing OnBigStage(Outing outing);

// Twelve minions on 64 x 64 cells that all hold a block under snow.
Outing FullStageOuting();

} // namespace Borvale
