#pragma once

#include "borvale/playthrough/Strategy.h"

namespace Borvale::Playthrough {

// The scripted player. It looks, chooses a trip, goes one leg of it and looks again, so nothing that the game does in
// between can throw it off. With the environment variable BORVALE_DIARY set, it prints each change of purpose.
class Pilot {
public:
    Pilot(Sitting& sitting, const Temperament& temperament) : sitting(sitting), strategy(temperament) {}

    // Plays until the next run has begun. Throws, saying where and at what, when the playthrough goes wrong.
    void WinRun();

private:
    void TakeTurn();
    void TakeUp(const std::string& newPurpose);
    std::string Whereabouts() const;

    Sitting& sitting;
    Hands hands{sitting};
    Walker walker{sitting, hands};
    Errands errands{sitting, hands, walker};
    Strategy strategy;
    std::string purpose;
};

} // namespace Borvale::Playthrough
