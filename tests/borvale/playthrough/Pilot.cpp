/*
 * Runs the scripted player in a loop of short turns until the journal has gained a run. Each turn
 * either gets through a moment without control, tends the HUD, or plans a trip afresh and follows
 * it.
 */
#include "borvale/playthrough/Pilot.h"

#include <cstdlib>

namespace Borvale::Playthrough {

void Pilot::WinRun() {
    const size_t runsWon = sitting.journal.runs.size();
    while (sitting.journal.runs.size() == runsWon) {
        try {
            TakeTurn();
        } catch (const Restarted&) {
            // What the hands were doing belongs to the session that has just ended.
            hands.Forget();
            TakeUp("start again");
        } catch (const std::exception& trouble) {
            Fail("{}\n{}\n{}", trouble.what(), Whereabouts(), sitting.journal.Table());
        }
    }
}

void Pilot::TakeTurn() {
    if (!Look::IsInControl()) {
        hands.Lift();
        const Button* dismissal = Look::Dismissal();
        return dismissal ? errands.Dismiss(*dismissal) : sitting.Step();
    }
    if (errands.TendHud()) return;

    // Built anew each turn, because the times start from where the player stands now.
    const Routes routes;
    const Plan plan = strategy.Next(routes);
    TakeUp(plan ? plan->purpose : "wait");
    const double start = sitting.Seconds();
    if (!plan)
        errands.Idle();
    else if (walker.Approach(routes, plan->spot))
        plan->onArrival(errands);
    // A turn that used no game time steps the game once. Otherwise the loop could repeat the same
    // turn for ever.
    if (sitting.Seconds() == start) sitting.Step();
}

void Pilot::TakeUp(const std::string& newPurpose) {
    if (std::exchange(purpose, newPurpose) != newPurpose && std::getenv("BORVALE_DIARY"))
        fmt::print("{}\n", Whereabouts());
}

std::string Pilot::Whereabouts() const {
    const std::string text = fmt::format("{:6.1f} s: {}", sitting.Seconds(), purpose);
    if (!Look::LoadedGame()) return text;
    return fmt::format("{:36} at {}, warmth {:.2f}, crew {}, {}", text, ToString(Look::Position()), Look::Warmth(),
                       Look::Crew(), Look::Quest() ? Look::Quest()->missionName : "no quest");
}

} // namespace Borvale::Playthrough
