#pragma once

#include "support/Harness.h"

#include <set>

namespace Borvale::Playthrough {

// Keeps numbered frames of a playthrough, and the save file as it was at each quest, below the folder that the
// environment variable BORVALE_ALBUM names. Without that variable it does nothing.
class Album {
public:
    Album();

    bool IsKept() const { return !folder.empty(); }
    void AddFrame(const Engine::Harness& game, const std::string& title);
    // Only the first frame of each title.
    void AddFrameOnce(const Engine::Harness& game, const std::string& title);
    void AddSave(const std::string& title) const;

private:
    std::filesystem::path folder;
    std::set<std::string> titles;
    int frameCount = 0;
};

} // namespace Borvale::Playthrough
