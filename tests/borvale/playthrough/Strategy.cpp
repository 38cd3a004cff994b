/*
 * Picks one trip at a time by asking a fixed list of wishes in order and taking the first that
 * yields a plan; an empty Plan means that a wish has nothing to offer. Warmth, Windfall and
 * Dealings compare the trips they find and drop the nearest if it is still too long. Shopping and
 * Comfort remember what they began, so that a purchase or a building is seen through over many
 * calls. Milestone serves as the clock that lets converters and the workshop be visited again.
 */
#include "borvale/playthrough/Strategy.h"

#include "borvale/data/assets/Items.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/components/TreasureBoxComponent.h"
#include "borvale/data/components/WarmPlaceComponent.h"
#include "borvale/quests/MissionCounts.h"
#include "borvale/random_items/RandomItemComponent.h"
#include "engine/physics/Colliders.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/outgame/item/CurrencyModel.h"

#include <numeric>
#include <ranges>

namespace Borvale::Playthrough {
namespace {

// The colder the player, the longer the way to a fire that is worth it.
struct Chill {
    float warmth;
    float seconds;
};
constexpr std::array Chills{Chill{0.7f, 1.5f}, Chill{0.45f, 5}, Chill{0.25f, 9}};

constexpr float WindfallTrip = 12;
constexpr float ComfortTrip = 10;
constexpr float WarmMargin = 1;
// A player who does not convert everything keeps this much back.
constexpr int Plenty = 120;
constexpr int WorthCollecting = 20;

Plan Within(float seconds, Plan plan) {
    return plan && plan->seconds <= seconds ? std::move(plan) : Plan();
}

// Adds up the amounts of different currencies as if they were worth the same: 30 of one and 20 of
// another make 50.
int Total(const Bill& bill) {
    return std::accumulate(bill.begin(), bill.end(), 0, [](int sum, const auto& part) { return sum + part.second; });
}

int LevelsOwned() {
    int levels = 0;
    for (const Upgrade* upgrade : Look::Upgrades()) levels += std::max(Look::LevelOf(*upgrade), 0);
    return levels;
}

// Whether a quest is still to ask for its next level.
bool IsLeftToAQuest(const Site& site) {
    // Quests already passed are skipped, the current one is not. A quest for level 2 holds back a
    // site at level 1, but not one at level 2.
    return std::ranges::any_of(Look::Quests() | std::views::drop(Look::QuestsPassed()), [&](const auto& quest) {
        const auto* count = quest->missionCountTypeAttribute.template As<MissionCount_Construction>();
        return count && count->targetBuildingID == site.id && count->targetLevel > site.level;
    });
}

// Whether the player leaves it to the quests to lead there: a beginner does not know where the airplane's pieces lie.
bool IsLeftToAQuest(const Find& find) {
    const TutorialQuestDefinition* quest = Look::Quest();
    if (!quest) return false;
    // A minion is left alone only while the current quest is itself a rescue; at other times it
    // may be picked up in passing.
    if (find.id == Find::Minion) return quest->missionCountTypeAttribute.As<MissionCount_RescueMinion>() != nullptr;
    return find.id.starts_with("goalpiece");
}

} // namespace

Plan Strategy::Next(const Routes& routes) {
    const Planner planner(routes);
    if (Plan plan = Warmth(planner)) return plan;
    if (Plan plan = Windfall(planner)) return plan;
    if (Plan plan = Dealings(planner)) return plan;
    // Being asked is enough for Shopping to mark the milestone as seen, so it must not be called
    // before the wishes above have passed.
    if (Plan plan = Shopping(planner, routes)) return plan;
    if (Plan plan = Comfort(planner, routes)) return plan;
    if (const auto* quest = Look::Quest()) return planner.Fulfil(*quest);
    return Look::PriceOf(Look::Airplane()) ? planner.Build(Look::Airplane()) : Plan();
}

Plan Strategy::Warmth(const Planner& planner) {
    // Stays at -1 for a player who is warm enough, and then even a way of 0 seconds is too long.
    float worthIt = -1;
    for (const Chill& chill : Chills)
        if (Look::Warmth() < chill.warmth) worthIt = chill.seconds;
    Plan nearest;
    for (const auto* place : Look::All<WarmPlaceGroup>()) {
        // The smaller circle makes the trip end well inside the warm area and not on its rim. A
        // place no wider than the margin is passed over.
        const float radius = place->trigger->Shape().radius - WarmMargin;
        if (place->onlyMeltMode || radius <= 0 || !place->owner->gameObject->IsActiveInHierarchy()) continue;
        const Spot spot(place->trigger->Shape().center, radius);
        nearest = Planner::Nearer(nearest, planner.Visit("warm up", spot, &Errands::WarmUp));
    }
    return Within(worthIt, nearest);
}

Plan Strategy::Windfall(const Planner& planner) {
    // The first lessons have a beginner's whole attention.
    if (Look::Quest() && Look::Workshop().level == 0) return {};
    Plan nearest;
    const auto consider = [&](Plan plan) { nearest = Planner::Nearer(nearest, std::move(plan)); };

    for (const Find& find : Look::Finds())
        if (!IsLeftToAQuest(find)) consider(planner.Visit("take " + find.id, find.spot));
    for (const auto* chest : Look::All<TreasureBoxGroup>())
        if (!GameTest::Record().treasureBoxData->treasureBoxOpened[chest->saveKey])
            consider(planner.Visit("open " + chest->saveKey,
                                   Spot(chest->triggerEnterHandler->gameObject->RequireComponent<Collider>().Shape())));
    for (const auto* present : Look::All<RandomItemGroup>())
        if (const Spot spot(present->collider->Shape()); present->collider->IsEnabled())
            consider(planner.Visit("claim a present", spot, [spot](Errands& errands) { errands.ClaimPresent(spot); }));
    return Within(WindfallTrip, nearest);
}

Plan Strategy::Dealings(const Planner& planner) {
    Plan nearest;
    for (const auto* converter : Look::Converters()) {
        // A converter without an entry reads as 0, so none is considered until the milestone has
        // left 0.
        if (dealtAt[converter->id] == Milestone()) continue;
        int staffed = 0;
        int stock = 0;
        for (const auto& post : converter->autoGeneratingDatas) {
            staffed += post.saveData->assigned;
            stock += post.saveData->holdingAmount;
        }
        const int posts =
            std::min(temperament.postsAtAConverter, static_cast<int>(converter->autoGeneratingDatas.size()));
        const int held = GameTest::Amount(converter->sourceType->id);
        // With 150 held, 30 are spare and the share is 30 / 150 = 0.2; with 130 the spare 10 are
        // too few and it is 0. When everything is converted, 150 give a share of 1. Holding
        // nothing never reaches the division, since the spare amount must be at least 20.
        const int spare = temperament.convertsAll ? held : held - Plenty;
        const Errands::Dealings dealings{
            .postsToStaff = std::min(posts - staffed, Look::Crew() - temperament.crewToKeep),
            .shareToConvert = spare >= WorthCollecting ? static_cast<float>(spare) / static_cast<float>(held) : 0,
        };
        if (dealings.postsToStaff <= 0 && dealings.shareToConvert <= 0 && stock < WorthCollecting) continue;
        const auto deal = [this, converter, dealings](Errands& errands) {
            // The visit is noted only if the deal went through; otherwise the converter stays a
            // candidate at the same milestone.
            if (errands.Deal(*converter, dealings)) dealtAt[converter->id] = Milestone();
        };
        nearest = Planner::Nearer(nearest,
                                  planner.Visit("deal at " + converter->id, Spot(converter->trigger->Shape()), deal));
    }
    return Within(temperament.converterTrip, nearest);
}

// Fires, sleighs, the workshop and the sawmill: whatever needs no helpers and opens no way.
Plan Strategy::Comfort(const Planner& planner, const Routes& routes) {
    for (const Site* site : Look::All<CurrencyTakePointGroup>()) {
        const CurrencyTakeData* price = Look::PriceOf(*site);
        const bool isWanted = price && price->reqFriend == 0 && (site->level == 0 || temperament.raisesEveryLevel) &&
                              site != &Look::Airplane() && !Look::IsGate(*site) && !IsLeftToAQuest(*site);
        if (!isWanted || !planner.CanEarn(Look::OwedTo(*site))) {
            // Giving up a site that is finished, no longer wanted or out of reach makes room for
            // the next choice.
            if (site->id == comfort) comfort.clear();
            continue;
        }
        // The distance matters only when a site is chosen. After that the player sticks to it from
        // however far away, and does not switch between sites halfway through the saving.
        if (comfort.empty() && routes.SecondsTo(Spot(site->trigger->Shape())) <= ComfortTrip) comfort = site->id;
    }
    return comfort.empty() ? Plan() : planner.Build(Look::SiteNamed(comfort));
}

Plan Strategy::Shopping(const Planner& planner, const Routes& routes) {
    if (Look::Workshop().level == 0) return {};
    // True once for each new milestone, and on the first call, as shoppedAt starts at -1. Only
    // then is the distance to the workshop weighed. With 3 levels owned and 2 to buy, shopping
    // goes on until 5 are owned.
    if (std::exchange(shoppedAt, Milestone()) != Milestone()) {
        const bool isNear = routes.SecondsTo(Errands::WorkshopPad()) <= temperament.shoppingTrip;
        levelsToOwn = LevelsOwned() + (isNear ? temperament.upgradesAtATime : 0);
    }
    const Upgrade* wish = LevelsOwned() < levelsToOwn ? Wish(planner) : nullptr;
    // Ends the shopping until the next milestone, even if something becomes affordable before
    // that.
    if (!wish) levelsToOwn = 0;
    return wish ? planner.Buy(*wish) : Plan();
}

const Upgrade* Strategy::Wish(const Planner& planner) const {
    const auto isCrossed = [](const Site* site) { return Look::IsBridge(*site) && site->level > 0; };
    const auto islands = 1 + std::ranges::count_if(Look::All<CurrencyTakePointGroup>(), isCrossed);
    std::vector<const Upgrade*> wishes = Look::Upgrades();
    std::erase_if(wishes, [&](const Upgrade* upgrade) {
        const int next = Look::LevelOf(*upgrade) + 1;
        // A next level of 0 belongs to an upgrade whose level is still -1. With two bridges built
        // there are 3 islands, so with levelsAhead at 0 a next level of 3 passes and 4 does not.
        return next == 0 || next >= upgrade->maxLevel() || next > islands + temperament.levelsAhead ||
               !planner.CanEarn(Look::NextPriceOf(*upgrade));
    });
    // The minimum of an empty range is undefined, so this has to come first.
    if (wishes.empty()) return nullptr;
    return std::ranges::min(wishes, {}, [](const Upgrade* upgrade) { return Total(Look::NextPriceOf(*upgrade)); });
}

int Strategy::Milestone() {
    int milestone = Look::QuestsPassed();
    // While quests last, building does not count, so it does not reopen converters or the
    // workshop. After 12 quests, sites with 9 levels in all give 21.
    if (!Look::Quest())
        for (const Site* site : Look::All<CurrencyTakePointGroup>()) milestone += site->level;
    return milestone;
}

} // namespace Borvale::Playthrough
