#pragma once

#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "borvale/data/components/ResourceConverterComponent.h"
#include "borvale/playthrough/Spot.h"
#include "borvale/support/GameTest.h"
#include "borvale/upgrades/AInventoryItemUpgradeDefinition.h"
#include "engine/ui/Button.h"
#include "venmora/outgame/mission/TutorialQuestDefinition.h"

namespace Borvale::Playthrough {

// Amounts of currencies or items, by id.
using Bill = std::map<std::string, int>;
using Site = CurrencyTakePointComponent;
using Upgrade = AInventoryItemUpgradeDefinition;

// Something to be freed or picked up, and what that gives.
struct Find {
    std::string id; // of an item or a currency, or Minion
    int amount = 1;
    Spot spot;

    static constexpr const char* Minion = "minion";
};

} // namespace Borvale::Playthrough

// What the player can tell by looking at the game. Nothing here changes it, and all but the first three need the game
// scene.
namespace Borvale::Playthrough::Look {

// Null until the game scene has finished loading.
GameMain* LoadedGame();
bool IsInControl();
// The button that sends away the talk or reward that is up; null when there is none.
Button* Dismissal();

Vector3 Position();
// From 0, frozen through, to 1.
float Warmth();
// The minions who have been freed and hold no post.
int Crew();

int QuestsPassed();
const std::vector<Asset<TutorialQuestDefinition>>& Quests();
// Null once the chain is over.
const TutorialQuestDefinition* Quest();

// The component of every entity that has one.
template <class Group>
auto All() {
    std::vector<std::remove_reference_t<decltype(*std::declval<Group>().data1)>*> all;
    GameTest::Entities().Foreach<Group>([&](Group& group) { all.push_back(&*group.data1); });
    return all;
}

std::vector<Find> Finds();
// Those that have been revealed.
std::vector<ResourceConverterComponent*> Converters();

// Throws when no site has that in its id.
Site& SiteNamed(std::string_view id);
Site& Airplane();
bool IsBridge(const Site& site);
// A bridge or a boulder.
bool IsGate(const Site& site);
// Null when there is nothing left to pay for.
const CurrencyTakeData* PriceOf(const Site& site);
// The currencies and items that its next level still asks for.
Bill OwedTo(const Site& site);

// Throws when the stage has none.
Site& Workshop();
std::vector<const Upgrade*> Upgrades();
// -1 for an item that the player does not own.
int LevelOf(const Upgrade& upgrade);
// Needs a next level.
Bill NextPriceOf(const Upgrade& upgrade);

Bill BillOf(const CurrencyTakeData& price);
// The part of the bill that the player cannot pay.
Bill Lacking(const Bill& bill);

} // namespace Borvale::Playthrough::Look
