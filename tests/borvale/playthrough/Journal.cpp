/*
 * Follows a playthrough from outside, by polling once a frame and by subscribing to the game's
 * events. Follow notices a newly loaded game, subscribes to its hub and keeps the times at which a
 * run starts and the airplane is finished. Quests are found by polling, while builds, finds and
 * purchases arrive as events and take the time of the latest Follow. Table and LongestLull then
 * read the collected entries.
 */
#include "borvale/playthrough/Journal.h"

#include "borvale/collection/CollectionItem.h"
#include "borvale/data/assets/Items.h"
#include "borvale/data/components/FastTravelPointComponent.h"
#include "borvale/data/components/SealedInBlockTargetComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/harvest/HarvestableData.h"

namespace Borvale::Playthrough {
namespace {

std::string Clock(double seconds) {
    // Rounded before it is split, so 59.6 seconds give 1:00 and not 0:60.
    const long whole = std::lround(seconds);
    return fmt::format("{:2}:{:02}", whole / 60, whole % 60);
}

} // namespace

void Journal::Follow(double seconds) {
    now = seconds;
    GameMain* loaded = Look::LoadedGame();
    if (!loaded) return;
    // The Ref is empty at first and again once a restart has destroyed the game, and each new hub
    // needs its own subscriptions.
    if (!game) {
        game = loaded;
        ListenTo(GameTest::Hub());
        // A restart in the ending brings the finished airplane back; a win does not.
        if (takeOff && Look::Airplane().level == 0)
            runs.push_back({fmt::format("Run {}", runs.size() + 1), *std::exchange(runStart, {}), *takeOff});
        takeOff.reset();
    }
    if (!runStart) runStart = now;
    // An airplane without a price has nothing left to build. Only the first such moment counts.
    if (!takeOff && !Look::PriceOf(Look::Airplane())) takeOff = now;
    NoteQuests();
}

void Journal::ListenTo(GameEvent& hub) {
    // Breaking a block or riding a sleigh is noted as a deed but is no news, so it does not end a
    // lull.
    hub.cbCompletedHarvest.Subscribe(this, [this](const auto& block, const auto&) { NoteBreak(block); });
    hub.cbFastTraveled.Subscribe(this, [this](const auto& sleigh) { Note("ride " + sleigh.id); });
    hub.onCompletedTake.Subscribe(this, [this](const Site& site) { NoteNews("build " + site.id); });
    hub.onReleasedSealedEntity.Subscribe(this, [this](const auto& sealed) { NoteNews("free " + sealed.id); });
    hub.onGetFieldItem.Subscribe(this, [this](const auto& item) { NoteNews("pick up " + item.id); });
    hub.onGetCollectionItem.Subscribe(this, [this](const auto&) { NoteNews("open a chest"); });
    hub.onUnlockedInventoryItem.Subscribe(this, [this](const auto& item) { NoteNews("buy " + item->id); });
    hub.onUpgradedInventoryItem.Subscribe(this, [this, &hub](const auto& item) {
        NoteNews(fmt::format("upgrade {} to {}", item->id, hub.GetUpgradableItemCurrentLevel(item) + 1));
    });
}

void Journal::Note(const std::string& deed) {
    deeds.insert(deed);
}

void Journal::NoteNews(const std::string& deed) {
    Note(deed);
    // Entries follow each other without gaps: news at seconds 30 and 50 of a run begun at 10 gives
    // stretches of 20 and 20. After the first won run no more are added.
    if (runs.empty()) news.push_back({deed, news.empty() ? *runStart : news.back().end, now});
}

void Journal::NoteBreak(const HarvestableComponent& block) {
    // Zero stands for no block broken yet.
    if (firstBlockSeconds == 0) firstBlockSeconds = now - *runStart;
    Note("break " + block.data->id);
}

// The last quest ends with the run, and a kill can take back quests that had been passed.
void Journal::NoteQuests() {
    const auto passed = takeOff ? Look::Quests().size() : static_cast<size_t>(Look::QuestsPassed());
    // The list only grows, so a quest that is taken back and passed again keeps its first time.
    // When two are passed within one frame, the second gets a length of 0.
    while (quests.size() < passed)
        quests.push_back(
            {Look::Quests().at(quests.size())->missionName, quests.empty() ? *runStart : quests.back().end, now});
}

std::string Journal::Table() const {
    std::string table = fmt::format("{:16} {:>5}  {:>5}\n", "Quest", "took", "ended");
    for (const Entry& quest : quests)
        table += fmt::format("{:16} {}  {}\n", quest.name, Clock(quest.Seconds()), Clock(quest.end - quests[0].start));
    for (const Entry& run : runs) table += fmt::format("{:16} {}\n", run.name, Clock(run.Seconds()));
    const Entry lull = LongestLull();
    return table + fmt::format("{:16} {}\n{:16} {}  before \"{}\"\n", "First block", Clock(firstBlockSeconds),
                               "Longest lull", Clock(lull.Seconds()), lull.name);
}

Journal::Entry Journal::LongestLull() const {
    // Of equally long stretches the earliest is returned, and without news an empty entry of 0
    // seconds.
    return news.empty() ? Entry{} : std::ranges::max(news, {}, &Entry::Seconds);
}

} // namespace Borvale::Playthrough
