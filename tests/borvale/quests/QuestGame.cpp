/*
 * Drives a game with quests for the tests: it puts the quest list into the setup, steps play until
 * a quest is ready, and reads the cost list back as text.
 */
#include "borvale/quests/QuestGame.h"

#include "venmora/outgame/item/CurrencyModel.h"

#include <fmt/format.h>

namespace Borvale {

std::vector<std::string> QuestGame::Costs() {
    std::vector<std::string> rows;
    for (const auto& child : Panel().constructRemainCurrencyPanel->gameObject->Children()) {
        const auto& row = child->RequireComponent<CurrencyView>();
        if (!child->IsActiveInHierarchy()) continue;
        // Any colour but white earns the mark.
        rows.push_back(fmt::format("{} {}{}", row.showCurrencyModel->id, row.amountText->GetText(),
                                   row.amountText->color == Color::White() ? "" : "!"));
    }
    return rows;
}

bool QuestGame::PlayOnToNextQuest() {
    constexpr int Patience = 200;
    // Waits at most 200 steps of 0.1 seconds, which is 20 seconds. Two ready steps in a row are
    // needed, so a single one between two scenes does not pass for the start of play.
    for (int waited = 0, calm = 0; waited < Patience; ++waited) {
        StepSeconds(0.1);
        if (IsTalking() && Talk().closeButton->IsEnabled()) Tap(*Talk().gameObject);
        calm = !Running().empty() && Stat().playable ? calm + 1 : 0;
        if (calm > 1) return true;
    }
    return false;
}

GameTest::Setup QuestGame::With(Setup setup, const std::string& quests) {
    setup.hasQuests = true;
    // Without a list of its own, a test plays the chain from the data files.
    if (!quests.empty())
        setup.harness.files["data/quests/Quests.json"] =
            R"({"$type": "MissionImplementations", "tutorialQuest": {"questLists": [)" + quests + "]}}";
    return setup;
}

} // namespace Borvale
