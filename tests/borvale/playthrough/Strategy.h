#pragma once

#include "borvale/playthrough/Planner.h"

namespace Borvale::Playthrough {

// What sets one kind of player apart from another.
struct Temperament {
    // The longest way, in seconds, that is worth going for a look at the upgrades or for dealings at a converter.
    float shoppingTrip = 14;
    float converterTrip = 8;
    int upgradesAtATime = 2;
    int levelsAhead = 0;           // of the one level for each island that is needed
    int postsAtAConverter = 1;     // that it gives up a minion for
    int crewToKeep = 2;            // before it does so
    bool convertsAll = false;      // and not just what it has plenty of
    bool raisesEveryLevel = false; // of buildings that one level makes useful
};

// Chooses the next trip. The quest comes first, or the airplane when the quests are over; but on the way a person warms
// up, takes what lies near, builds comforts and goes shopping.
class Strategy {
public:
    explicit Strategy(const Temperament& temperament) : temperament(temperament) {}

    Plan Next(const Routes& routes);

private:
    static Plan Warmth(const Planner& planner);
    static Plan Windfall(const Planner& planner);
    Plan Dealings(const Planner& planner);
    Plan Comfort(const Planner& planner, const Routes& routes);
    Plan Shopping(const Planner& planner, const Routes& routes);

    // The cheapest that is worth having now; null when there is none.
    const Upgrade* Wish(const Planner& planner) const;
    // Rises with every quest, and after the quests with every level that is built.
    static int Milestone();

    Temperament temperament;
    std::map<std::string, int> dealtAt; // the milestone of the last visit, by converter
    std::string comfort;                // the id of the site that is being worked for
    int shoppedAt = -1;                 // a milestone
    int levelsToOwn = 0;                // of all items together, when the shopping is done
};

} // namespace Borvale::Playthrough
