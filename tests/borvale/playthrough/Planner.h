#pragma once

#include "borvale/playthrough/Errands.h"

namespace Borvale::Playthrough {

// Somewhere to go, and what to do there.
struct Trip {
    std::string purpose;
    Spot spot;
    float seconds = 0; // that the way takes
    std::function<void(Errands&)> onArrival;
};

// Empty when there is nothing to be done about it for now.
using Plan = std::optional<Trip>;

// Works back from a goal, through prices and prerequisites, to the next trip towards it. It knows the rules of the game
// but nothing of the stage, and its answers hold for the moment of its routes.
class Planner {
public:
    explicit Planner(const Routes& routes) : routes(routes) {}

    Plan Fulfil(const TutorialQuestDefinition& quest) const;
    // Both the next level.
    Plan Build(const Site& site) const;
    Plan Buy(const Upgrade& upgrade) const;

    // Empty when there is no way there.
    Plan Visit(std::string purpose, const Spot& spot, std::function<void(Errands&)> onArrival = &Errands::Idle) const;
    // Whether all that is lacking can be had without opening a new way.
    bool CanEarn(const Bill& bill) const;

    static Plan Nearer(Plan one, Plan other);

private:
    // For whichever part of it is nearest.
    Plan Earn(const Bill& lacking) const;
    // A currency, an item or a minion.
    Plan Obtain(const std::string& id, int amount) const;
    Plan Fetch(const std::string& id) const;
    Plan Mine(const std::string& currency) const;
    Plan Convert(const std::string& currency, int amount) const;
    Plan Produce(const std::string& currency) const;
    // The cell that gives most for the time it takes.
    Plan Dig(std::string purpose, const std::function<int(const Chart::Cell&)>& yieldOf) const;
    // Works at the bridge or boulder that is nearest to the place.
    Plan OpenWayTo(const Vector3& place) const;

    const Routes& routes;
};

} // namespace Borvale::Playthrough
