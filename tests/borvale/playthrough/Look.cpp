/*
 * Answers the scripted player's questions by reading live components, and keeps no state of its
 * own, so each answer holds only for the moment of the call. Sites, finds and converters are
 * gathered through All, and the pointers and references handed back lead into the scene itself.
 * Prices of sites and upgrades become a Bill through BillOf, and Lacking then sets a Bill against
 * what the player holds.
 */
#include "borvale/playthrough/Look.h"

#include "borvale/building/AddCond_HasInventoryItem.h"
#include "borvale/building/BuildingDefinition_AirplaneConstruct.h"
#include "borvale/building/BuildingDefinition_Bridge.h"
#include "borvale/building/SimpleBuildingDefinitions.h"
#include "borvale/collection/CollectionCanvas.h"
#include "borvale/collection/NewCollectionPanel.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/Items.h"
#include "borvale/field/Releases.h"
#include "borvale/quests/QuestCanvas.h"
#include "borvale/upgrades/InventoryItemUpgradeArea.h"
#include "borvale/upgrades/RewardWindows.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/resources/MissionImplementations.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ecs/resources/Singleton.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/follow/FollowerComponent.h"
#include "venmora/outgame/item/CurrencyModel.h"

namespace Borvale::Playthrough::Look {
namespace {

constexpr float SealedRadius = 0.5f; // takes in the middle of its cell alone
constexpr float PickUpMargin = 0.2f; // within a pick-up's reach, so that it is surely taken on arrival

// False as well for a site whose entity has no BuildingComponent, so it can be asked of every
// site.
template <class Definition>
bool IsOfKind(const Site& site) {
    const auto* building = site.owner->GetComponent<BuildingComponent>();
    return building && building->buildingDefinition.As<Definition>();
}

// The first match in the order of the group wins. The name is used only in the message of the
// failure.
Site& SiteThat(const std::function<bool(const Site&)>& accepts, std::string_view name) {
    for (Site* site : All<CurrencyTakePointGroup>())
        if (accepts(*site)) return *site;
    Fail("The stage has no {}", name);
}

// Data that is not a heap of currency is taken as an inventory item, which counts as one.
Find FindOf(const FieldItemComponent& item, const Spot& spot) {
    if (const auto heap = item.getItemData.As<FieldCollectCurrency>())
        return {heap->currencyType->id, heap->amount, spot};
    return {item.getItemData.As<InventoryItemModel>()->id, 1, spot};
}

} // namespace

GameMain* LoadedGame() {
    GameMain* game = Scenes::FindComponent<GameMain>();
    return game && game->isFinishedLoading ? game : nullptr;
}

// Stopped time counts as being out of control, even while the game is playable.
bool IsInControl() {
    const GameMain* game = LoadedGame();
    return game && game->gameStat.playable && Time::Scale() > 0;
}

// Works from any GameMain in the scene, even one that is still loading, whereas IsInControl waits
// for the loading to finish.
Button* Dismissal() {
    const GameMain* game = Scenes::FindComponent<GameMain>();
    if (!game) return nullptr;
    // The reward windows are looked for only while time stands still.
    if (Time::Scale() == 0) {
        if (const auto* window = Scenes::FindComponent<NewToolGetWindow>()) return window->footerRoot.button.Get();
        if (const auto* window = Scenes::FindComponent<GoalPieceGetWindow>()) return window->footerRoot.button.Get();
    }
    // These panels are reached through their canvases whether shown or not, so it is the button's
    // being active that tells whether one is up.
    for (const Ref<Button>& button : {game->canvases->questCanvas->playerTalkPanel->closeButton,
                                      game->canvases->collectionCanvas->newCollectionPanel->okButton})
        if (button->gameObject->IsActiveInHierarchy()) return button.Get();
    return nullptr;
}

// Multiplying by (1, 0, 1) drops the height, so distances are measured on the ground.
Vector3 Position() {
    return GameTest::Player().transform->Position() * Vector3(1, 0, 1);
}

// Hit points serve as warmth: 30 of 40 gives 0.75.
float Warmth() {
    const auto& health = GameTest::Player().Get<HitpointComponent>();
    return static_cast<float>(health.currentHP) / static_cast<float>(health.maxHP);
}

// Adds the minions who are released but still in the sealed group to the followers. Finds leaves
// out those same minions, so one who has just been freed counts as crew and no longer as something
// to fetch.
int Crew() {
    const auto isThawing = [](const auto* sealed) {
        return sealed->isReleased && sealed->brokenAttribute.template As<RSE_Minion>();
    };
    return GameTest::Entities().GetEntityNumbers<FollowerGroup>() +
           static_cast<int>(std::ranges::count_if(All<SealedEntityInBlockGroup>(), isThawing));
}

int QuestsPassed() {
    return GameTest::Record().tutorialQuestSaveData->tutorialQuestProgress;
}

const std::vector<Asset<TutorialQuestDefinition>>& Quests() {
    return Resources().missionImplementations->tutorialQuest.questLists;
}

// The progress is also the index of the current quest: with 12 quests, 11 gives the last one and
// 12 gives null.
const TutorialQuestDefinition* Quest() {
    return QuestsPassed() < std::ssize(Quests()) ? Quests().at(QuestsPassed()).Get() : nullptr;
}

std::vector<Find> Finds() {
    std::vector<Find> finds;
    // Things sealed in blocks come first. Their spot is the middle of the cell, since the block
    // has to be dug away to free them.
    for (const auto* sealed : All<SealedEntityInBlockGroup>()) {
        const Spot spot(sealed->owner->transform->Position(), SealedRadius);
        if (const auto* release = sealed->brokenAttribute.As<RSE_FieldItem>())
            finds.push_back(FindOf(release->fieldItemEC->ToEntity().Get<FieldItemComponent>(), spot));
        else if (sealed->brokenAttribute.As<RSE_Minion>() && !sealed->isReleased)
            finds.push_back({Find::Minion, 1, spot});
    }
    // Items lying loose are taken by their trigger, so their spot is that shape less the margin: a
    // radius of 1 becomes 0.8.
    for (const auto* item : All<FieldItemGroup>())
        finds.push_back(
            FindOf(*item, {item->owner->transform->Position(), item->trigger->Shape().radius - PickUpMargin}));
    return finds;
}

std::vector<ResourceConverterComponent*> Converters() {
    auto converters = All<ResourceConverterGroup>();
    std::erase_if(converters, [](const auto* each) { return !each->owner->gameObject->IsActiveInHierarchy(); });
    return converters;
}

// Part of an id is enough. If it occurs in the ids of several sites, the first in the group is
// returned.
Site& SiteNamed(std::string_view id) {
    return SiteThat([&](const Site& site) { return site.id.find(id) != std::string::npos; }, id);
}

Site& Airplane() {
    return SiteThat(IsOfKind<BuildingDefinition_AirplaneConstruct>, "airplane");
}

bool IsBridge(const Site& site) {
    return IsOfKind<BuildingDefinition_Bridge>(site);
}

bool IsGate(const Site& site) {
    return IsBridge(site) || IsOfKind<BuildingDefinition_Disappear>(site);
}

// Levels count from 0, so the entry at the present level is the price of the next one.
const CurrencyTakeData* PriceOf(const Site& site) {
    return site.reqDefinition->GetData(site.level);
}

// Needs a site that still has a next level, as the price is read without a check for null.
Bill OwedTo(const Site& site) {
    Bill owed = BillOf(*PriceOf(site));
    // A price of 10 with 4 paid leaves 6. A currency that is fully paid stays in the bill at 0,
    // which Lacking then drops.
    for (const auto& [currency, paid] : site.currencieTakes) owed[currency->id] -= paid;
    // Items are set to the full amount that the condition asks for; payments in currency do not
    // reduce them.
    if (const auto* condition = site.additionalReqCond.As<AddCond_HasInventoryItem>())
        for (const auto& [item, amount] : condition->requirements.at(site.level).requirements) owed[item->id] = amount;
    return owed;
}

Site& Workshop() {
    return SiteThat([](const Site& site) { return site.owner->gameObject->GetComponent<InventoryItemUpgradeArea>(); },
                    "workshop");
}

std::vector<const Upgrade*> Upgrades() {
    std::vector<const Upgrade*> upgrades;
    for (const auto& item : GameTest::Main().bvResourceData->implementedUpgradableInventoryItems)
        upgrades.push_back(item.upgradeDefinition.Get());
    return upgrades;
}

// Owning comes before the level: the hub is asked only about an item that the player holds.
int LevelOf(const Upgrade& upgrade) {
    return GameTest::Amount(upgrade.type->id) > 0 ? GameTest::Hub().GetUpgradableItemCurrentLevel(upgrade.type) : -1;
}

// An item not yet owned has level -1, so its price is read from entry 0; one at level 2 reads
// entry 3.
Bill NextPriceOf(const Upgrade& upgrade) {
    return BillOf(upgrade.GetUpgradeData(LevelOf(upgrade) + 1)->requireCurrencies);
}

Bill BillOf(const CurrencyTakeData& price) {
    Bill bill;
    for (const auto& [currency, amount] : price.Requirements().elementList) bill[currency->id] = amount;
    return bill;
}

// Owing 10 and holding 4 gives 6, while a part that is covered is left out. An empty result
// therefore means that the whole bill can be paid.
Bill Lacking(const Bill& bill) {
    Bill lacking;
    for (const auto& [id, amount] : bill)
        if (const int held = GameTest::Amount(id); held < amount) lacking[id] = amount - held;
    return lacking;
}

} // namespace Borvale::Playthrough::Look
