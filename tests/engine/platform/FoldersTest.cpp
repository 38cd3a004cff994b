/*
 * Runs MakeDataFolder against real directories inside a temporary folder. The fixture points
 * XDG_DATA_HOME at a subfolder that does not exist yet, so each test decides what stands in the
 * way and then checks the modes or the thrown Error.
 */
#include "engine/platform/Folders.h"

#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Under the usual umask, which would leave a folder readable by every user.
class FoldersTest : public testing::Test {
protected:
    // Members initialise in order of declaration, so the temporary folder is made under the old
    // umask. umask() returns the mask it replaces, which the destructor puts back.
    FoldersTest() : home(MakeTemporaryFolder("folders")), umaskBefore(umask(022)) {
        setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
    }
    ~FoldersTest() override {
        umask(umaskBefore);
        unsetenv("XDG_DATA_HOME");
        fs::remove_all(home);
    }

    static fs::perms Mode(const fs::path& path) { return fs::status(path).permissions(); }

    const fs::path home;
    const mode_t umaskBefore;
};

TEST_F(FoldersTest, TheFoldersThatTheGameMakesAreTheOwnersAloneAndTheOthersKeepTheirMode) {
    EXPECT_EQ(MakeDataFolder("Game"), home / "share/Game");
    EXPECT_EQ(Mode(home / "share"), fs::perms::owner_all);
    EXPECT_EQ(Mode(home / "share/Game"), fs::perms::owner_all);

    fs::create_directory(home / "share/Open");
    // 0750 is what neither umask 022 (0755) nor MakeDataFolder (0700) would give, so finding it
    // again shows that the mode was left alone.
    fs::permissions(home / "share/Open", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    MakeDataFolder("Open");
    EXPECT_EQ(Mode(home / "share/Open"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(FoldersTest, AFileWhereTheFolderGoesIsAnError) {
    // The file takes the place of the parent first, then of the folder itself.
    for (const char* file : {"share", "share/Game"}) {
        SCOPED_TRACE(file);
        fs::create_directories((home / file).parent_path());
        ReplaceFile(home / file, "");
        EXPECT_THROW(MakeDataFolder("Game"), Error);
        fs::remove_all(home / "share");
    }
}

} // namespace
} // namespace Engine
