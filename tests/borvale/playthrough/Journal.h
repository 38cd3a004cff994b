#pragma once

#include "borvale/playthrough/Look.h"

#include <set>

namespace Borvale::Playthrough {

// What has happened in a playthrough, and at what second of game time. It only listens to the game.
class Journal : public Tracked {
public:
    struct Entry {
        std::string name;
        double start = 0;
        double end = 0;

        double Seconds() const { return end - start; }
    };

    // To be called after every frame.
    void Follow(double seconds);
    // For a deed that the game announces to nobody.
    void Note(const std::string& deed);

    // The quests of the first run, with the time at which each ended, and the length of each run.
    std::string Table() const;
    // The longest stretch of the first run in which nothing was built, freed, found or bought.
    Entry LongestLull() const;

    std::vector<Entry> quests;
    std::vector<Entry> runs; // that were won, from the first moment of control
    std::set<std::string> deeds;
    double firstBlockSeconds = 0; // after the first moment of control

private:
    void ListenTo(GameEvent& hub);
    void NoteNews(const std::string& deed);
    void NoteBreak(const HarvestableComponent& block);
    void NoteQuests();

    Ref<GameMain> game;
    double now = 0;
    std::optional<double> runStart;
    std::optional<double> takeOff; // until the next run begins
    std::vector<Entry> news;       // each starts where the one before it ended
};

} // namespace Borvale::Playthrough
