#include "borvale/support/GameTest.h"
#include "engine/platform/Files.h"
#include "venmora/core/save/SaveData.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace Borvale {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Makes every file that the process writes stop at a few bytes, as a full disk would, until it goes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = Room, .rlim_max = old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    static constexpr rlim_t Room = 1024;
    rlimit old{};
};

// The game plays on while no save can be written, says so in the log, and leaves the last good one whole.
TEST(FailedSave, OnAFullDiskOrInAReadOnlyFolderTheGamePlaysOnAndKeepsTheOldSave) {
    for (const bool isDiskFull : {true, false}) {
        SCOPED_TRACE(isDiskFull ? "full disk" : "read-only folder");
        // The owner of a folder may write into it whatever its permissions say.
        if (!isDiskFull && geteuid() == 0) continue;
        GameTest game;
        const std::filesystem::path path = game.DataFolder() / "SaveData.dat";
        game.StepSeconds(6);
        // A save asked for before the disk filled up may still be on its way to the file.
        game.Save().FinishWriting();
        const std::string good = ReadFile(path);
        const Vector3 start = game.Player().transform->Position();
        {
            std::optional<FullDisk> full;
            if (isDiskFull)
                full.emplace();
            else
                std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::remove);
            game.PushTowards(start + Vector3(6, 0, 0), 6);
            EXPECT_GT(glm::distance(game.Player().transform->Position(), start), 3);
            game.StepSeconds(6);
            game.Quit();
            std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all);
        }
        const std::vector<std::string> errors = game.TakeErrors();
        EXPECT_THAT(errors, Not(IsEmpty()));
        EXPECT_THAT(errors, Each(HasSubstr("Cannot write")));
        EXPECT_EQ(ReadFile(path), good);
        game.Start();
        game.WaitUntilLoaded();
        EXPECT_THAT(game.Player().transform->Position(), IsNear(start, 0.5f));
    }
}

} // namespace
} // namespace Borvale
