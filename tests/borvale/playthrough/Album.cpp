/*
 * Writes numbered screenshots and copies of the save file into a folder named after the running
 * test; an empty folder path turns the writing off.
 */
#include "borvale/playthrough/Album.h"

#include "venmora/core/save/SaveData.h"

#include <cstdlib>

namespace Borvale::Playthrough {

namespace fs = std::filesystem;

Album::Album() {
    const char* root = std::getenv("BORVALE_ALBUM");
    if (!root || !*root) return;
    // Needs a running test, so an Album has to be made inside one.
    folder = fs::path(root) / testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(folder / "saves");
}

void Album::AddFrame(const Harness& game, const std::string& title) {
    if (IsKept()) game.SaveFrame(folder / fmt::format("{:03}-{}.png", ++frameCount, title));
}

void Album::AddFrameOnce(const Harness& game, const std::string& title) {
    if (titles.insert(title).second) AddFrame(game, title);
}

void Album::AddSave(const std::string& title) const {
    // A repeated title replaces the earlier copy, where copy_file would otherwise fail.
    if (IsKept() && fs::exists(SaveData::FilePath()))
        fs::copy_file(SaveData::FilePath(), folder / "saves" / (title + ".dat"), fs::copy_options::overwrite_existing);
}

} // namespace Borvale::Playthrough
