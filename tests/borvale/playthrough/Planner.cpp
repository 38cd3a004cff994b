/*
 * Finds the next trip towards a goal by calling itself back through what the goal needs. Fulfil
 * chooses by the kind of mission, Build and Buy check prices and prerequisites, and what is
 * lacking goes through Earn to Obtain, which tries one source after another. Where the way is
 * shut, OpenWayTo turns to a gate and so back to Build. Every trip is made by Visit, whose empty
 * plan for an unreachable spot is passed up to the caller. Planning changes nothing in the game:
 * the deeds wait in callbacks for the arrival.
 */
#include "borvale/playthrough/Planner.h"

#include "borvale/data/assets/Items.h"
#include "borvale/quests/FocusResponses.h"
#include "borvale/quests/MissionCounts.h"
#include "engine/physics/Collider.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale::Playthrough {
namespace {

constexpr float MiddleRadius = 0.5f; // takes in the middle of a cell alone

// Null for an id that is no upgradable item, which Obtain uses to tell such items from currencies.
const Upgrade* UpgradeOf(const std::string& itemId) {
    for (const Upgrade* upgrade : Look::Upgrades())
        if (upgrade->type->id == itemId) return upgrade;
    return nullptr;
}

} // namespace

Plan Planner::Fulfil(const TutorialQuestDefinition& quest) const {
    const auto& count = quest.missionCountTypeAttribute;
    // Items already owned drop out in Lacking, so with all of them in hand the plan is empty.
    if (const auto* owning = count.As<MissionCount_GetInventoryItem>()) {
        Bill items;
        for (const auto& item : owning->itemTypes) items[item->id] = 1;
        return Earn(Look::Lacking(items));
    }
    if (const auto* building = count.As<MissionCount_Construction>()) {
        const Site& site = Look::SiteNamed(building->targetBuildingID);
        return site.level < building->targetLevel ? Build(site) : Plan();
    }
    if (const auto* upgrading = count.As<MissionCount_ToolUpgrade>()) {
        const Upgrade& upgrade = *UpgradeOf(upgrading->targetModel->id);
        return Look::LevelOf(upgrade) < quest.goalCount ? Buy(upgrade) : Plan();
    }
    if (const auto* breaking = count.As<MissionCount_BreakBlock>())
        return Dig("break blocks", [&](const Chart::Cell& cell) {
            // The yield is 1 or 0 here, so Dig settles on the quickest cell that holds a target
            // block.
            return std::ranges::any_of(cell.blocks, [&](const Chart::Block& block) {
                return std::ranges::count(breaking->targetBlocks, block.kind, &Asset<HarvestableData>::Get) > 0;
            });
        });
    if (count.As<MissionCount_RescueMinion>()) return Obtain(Find::Minion, 1);
    // The loop returns in its first pass, so the first position among the responses decides. The
    // line of the cell comes from y and its column from x.
    for (const auto* place : quest.Responses<BN_TQR_FocusAnyPos>())
        return Visit("explore", {GameTest::Cell(place->targetPosition.y, place->targetPosition.x), place->radius});
    Fail("The player does not know how to go about \"{}\"", quest.missionName);
}

// The order matters: the pad must be within reach before the price is looked at, and the price
// must be in hand before the trip to pay. Needs a site with a next level.
Plan Planner::Build(const Site& site) const {
    const Vector3 place = site.owner->transform->Position();
    const Spot pad(site.trigger->Shape());
    if (!routes.Reaches(pad)) return OpenWayTo(place);

    Bill lacking = Look::Lacking(Look::OwedTo(site));
    // Missing crew joins the bill as if it were a currency: a price of 3 friends with a crew of 1
    // adds 2 minions.
    if (const int missing = Look::PriceOf(site)->reqFriend - Look::Crew(); missing > 0) lacking[Find::Minion] = missing;
    if (!lacking.empty()) {
        const Plan plan = Earn(lacking);
        // When nothing lacking can be had, a gate keeps its empty plan. OpenWayTo would look for
        // the nearest gate within reach, find this same one and come straight back here.
        return plan || Look::IsGate(site) ? plan : OpenWayTo(place);
    }
    if (site.owner->gameObject->IsActiveInHierarchy())
        return Visit("pay for " + site.id, pad, [&site](Errands& errands) { errands.Pay(site); });
    // It is under snow, or else waiting for its quest.
    return routes.chart[Chart::CellAt(place)].IsOpen() ? Plan() : Visit("dig out " + site.id, {place, MiddleRadius});
}

// Everything is bought at the workshop, so that has to be built first. Needs an upgrade with a
// next level.
Plan Planner::Buy(const Upgrade& upgrade) const {
    if (Look::Workshop().level == 0) return Build(Look::Workshop());
    const Bill lacking = Look::Lacking(Look::NextPriceOf(upgrade));
    if (!lacking.empty()) return Earn(lacking);
    return Visit("buy " + upgrade.type->id, Errands::WorkshopPad(),
                 [&upgrade](Errands& errands) { errands.Buy(upgrade); });
}

Plan Planner::Visit(std::string purpose, const Spot& spot, std::function<void(Errands&)> onArrival) const {
    const float seconds = routes.SecondsTo(spot);
    if (seconds == Chart::Never) return {};
    return Trip{std::move(purpose), spot, seconds, std::move(onArrival)};
}

// Asks only whether each lacking part has a source within reach, not how much it yields.
// Converting, buying and opening gates do not count. True when nothing is lacking.
bool Planner::CanEarn(const Bill& bill) const {
    return std::ranges::all_of(Look::Lacking(bill), [this](const auto& part) {
        const std::string& id = part.first;
        return Fetch(id) || Mine(id) || Produce(id);
    });
}

// An empty plan loses to any trip, and of two equally long trips the first stays: 5 seconds
// against 3 gives the other, 5 against 5 gives the one.
Plan Planner::Nearer(Plan one, Plan other) {
    return !one || (other && other->seconds < one->seconds) ? std::move(other) : std::move(one);
}

Plan Planner::Earn(const Bill& lacking) const {
    Plan nearest;
    for (const auto& [id, amount] : lacking) nearest = Nearer(nearest, Obtain(id, amount));
    return nearest;
}

// The first source that gives a plan wins, even if a later one would be nearer. The amount matters
// only to Convert.
Plan Planner::Obtain(const std::string& id, int amount) const {
    if (Plan plan = Fetch(id)) return plan;
    if (Plan plan = Mine(id)) return plan;
    if (Plan plan = Convert(id, amount)) return plan;
    if (Plan plan = Produce(id)) return plan;
    if (const Upgrade* upgrade = UpgradeOf(id); upgrade && upgrade->canCreate) return Buy(*upgrade);
    // Fetch would have returned had any find of this id been within reach, so those met here lie
    // behind something.
    for (const Find& find : Look::Finds())
        if (find.id == id) return OpenWayTo(find.spot.Centre());
    return {};
}

Plan Planner::Fetch(const std::string& id) const {
    Plan nearest;
    for (const Find& find : Look::Finds())
        if (find.id == id) nearest = Nearer(nearest, Visit("fetch " + id, find.spot));
    return nearest;
}

Plan Planner::Mine(const std::string& currency) const {
    return Dig("dig for " + currency, [&](const Chart::Cell& cell) { return cell.YieldOf(currency); });
}

Plan Planner::Convert(const std::string& currency, int amount) const {
    for (const auto* converter : Look::Converters()) {
        const Spot pad(converter->trigger->Shape());
        // The first reachable converter that makes the currency decides, and the source is weighed
        // one for one against the amount wanted.
        if (converter->destType->id != currency || !routes.Reaches(pad)) continue;
        const int held = GameTest::Amount(converter->sourceType->id);
        if (held < amount) return Mine(converter->sourceType->id);
        // The slider is not that exact.
        const float share = std::min(static_cast<float>(amount) / static_cast<float>(held) + 0.1f, 1.0f);
        return Visit("convert to " + currency, pad,
                     [converter, share](Errands& errands) { errands.Deal(*converter, {.shareToConvert = share}); });
    }
    return {};
}

// Sends the player to stand by a converter that generates the currency, and asks for a minion at
// each of its posts on arrival.
Plan Planner::Produce(const std::string& currency) const {
    for (const auto* converter : Look::Converters()) {
        const auto& posts = converter->autoGeneratingDatas;
        if (std::ranges::none_of(posts, [&](const auto& post) { return post.targetModel->id == currency; })) continue;
        return Visit("wait for " + currency, Spot(converter->trigger->Shape()), [converter](Errands& errands) {
            errands.Deal(*converter, {.postsToStaff = static_cast<int>(converter->autoGeneratingDatas.size())});
        });
    }
    return {};
}

Plan Planner::Dig(std::string purpose, const std::function<int(const Chart::Cell&)>& yieldOf) const {
    const Chart& chart = routes.chart;
    std::optional<Vector2Int> best;
    // Starting from 0 with a strict comparison keeps out cells that yield nothing.
    float bestRate = 0;
    for (int line = 0; line < chart.Size().x; ++line) {
        for (int column = 0; column < chart.Size().y; ++column) {
            const Vector2Int cell(line, column);
            if (chart[cell].blocks.empty() || routes.SecondsTo(cell) == Chart::Never) continue;
            // Yield per second of the whole way: 6 in 3 seconds makes 2 and beats 10 in 8 seconds,
            // which makes 1.25.
            const float rate = static_cast<float>(yieldOf(chart[cell])) / routes.SecondsTo(cell);
            if (rate <= bestRate) continue;
            bestRate = rate;
            best = cell;
        }
    }
    return best ? Visit(std::move(purpose), {chart.PointOf(*best), MiddleRadius}) : Plan();
}

Plan Planner::OpenWayTo(const Vector3& place) const {
    std::vector<Site*> gates = Look::All<CurrencyTakePointGroup>();
    // Gates already opened are dropped, and so are those out of reach. Build can then go straight
    // to the price, without asking again for a way to be opened.
    std::erase_if(gates, [this](const Site* site) {
        return !Look::IsGate(*site) || site->level > 0 || !routes.Reaches(Spot(site->trigger->Shape()));
    });
    if (gates.empty()) return {};
    // Measured in a straight line, as there may be no way to the place yet.
    const auto distance = [&](const Site* gate) { return glm::distance(gate->owner->transform->Position(), place); };
    return Build(*std::ranges::min(gates, {}, distance));
}

} // namespace Borvale::Playthrough
