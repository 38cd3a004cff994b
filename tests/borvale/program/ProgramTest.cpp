#include "engine/platform/Folders.h"
#include "support/Harness.h"
#include "support/Shell.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// Runs the real program, far from its own folder and with a data folder of its own.
class ProgramTest : public testing::Test {
protected:
    // In the script the program is $borvale.
    ShellResult Run(const std::string& script) {
        return RunShell(harness.DataFolder(), fmt::format(R"(
            unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
            export XDG_DATA_HOME="$PWD" SDL_AUDIODRIVER=dummy
            borvale='{}'
            {})",
                                                          (ProgramFolder() / "../borvale").string(), script));
    }

    Harness harness{{.start = false}};
};

TEST_F(ProgramTest, AnswersOrRefusesWithoutStarting) {
    struct Case {
        std::string command;
        int exitCode;
        std::string output;
    };
    const std::vector<Case> cases{
        {R"("$borvale" --help)", 0, "Usage: borvale .*--version.*"},
        {R"("$borvale" --version)", 0, "borvale [0-9]+\\.[0-9]+\\.[0-9]+\n"},
        {R"("$borvale" --help --fly)", 2, "borvale: unknown argument \"--fly\"[^\n]*\n"},
        {R"("$borvale")", 1, "borvale: There is no display[^\n]*\n"},
        // SDL leaks its bus connection when its video fails to start.
        {R"(DISPLAY=:7777 ASAN_OPTIONS=detect_leaks=0 "$borvale")", 1, "borvale: There is no display[^\n]*\n"},
        {R"(SDL_VIDEODRIVER=dummy "$borvale")", 1, "borvale: OpenGL ES 3.0 is not available[^\n]*\n"},
        {R"(cp "$borvale" moved && ./moved)", 1, "borvale: There are no assets[^\n]*\n"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.command);
        const ShellResult result = Run(each.command);
        EXPECT_EQ(result.exitCode, each.exitCode);
        EXPECT_THAT(result.output, MatchesRegex(each.output));
    }
    EXPECT_FALSE(std::filesystem::exists(harness.DataFolder() / "borvale"));
}

TEST_F(ProgramTest, PlaysFromAnyFolderAndQuitsCleanlyOnASignal) {
    namespace fs = std::filesystem;
    struct Case {
        std::string signal;
        std::string isReady; // a shell condition
        bool saves;
    };
    // Once while it loads, and once the first scene has taken over, when quitting saves the game.
    const Case cases[] = {{"INT", "[ -d borvale ]", false},
                          {"TERM", "grep -qs HasShownStoryTelling borvale/Preferences.json", true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.signal);
        const ShellResult result = Run(fmt::format(R"(
            rm -rf borvale signalled
            (until {}; do kill -0 $$ || exit; sleep 0.1; done; sleep 1; touch signalled; kill -{} $$) &
            exec env --default-signal SDL_VIDEODRIVER=offscreen "$borvale")",
                                                   each.isReady, each.signal));
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_THAT(result.output, Not(HasSubstr("error: ")));
        EXPECT_THAT(result.output, Not(HasSubstr("exception: ")));
        if (!each.saves) continue;
        const fs::path save = harness.DataFolder() / "borvale/SaveData.dat";
        ASSERT_TRUE(fs::exists(save));
        EXPECT_GT(fs::last_write_time(save), fs::last_write_time(harness.DataFolder() / "signalled"));
    }
}

} // namespace
} // namespace Engine
