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
    // Once while it loads, and twice once the first scene has taken over, when quitting saves the game: a closed
    // terminal ends it as a request to end does. File times move in clock ticks, so the signal waits a little after
    // the mark it is compared with, or a save in answer to it could bear the mark's own time.
    const Case cases[] = {{"INT", "[ -d borvale ]", false},
                          {"TERM", "grep -qs HasShownStoryTelling borvale/Preferences.json", true},
                          {"HUP", "grep -qs HasShownStoryTelling borvale/Preferences.json", true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.signal);
        const ShellResult result = Run(fmt::format(R"(
            rm -rf borvale signalled
            (until {}; do kill -0 $$ || exit; sleep 0.1; done; sleep 1; touch signalled; sleep 0.1; kill -{} $$) &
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

// Two copies writing one save would spoil it. The second is refused before it opens anything (here it has no video
// driver that it could open) and leaves the folder as it was, while the first plays and saves on; a kill of the first
// leaves nothing in the way of the next start, which clears up after it.
TEST_F(ProgramTest, ASecondCopyOnTheSameDataFolderIsRefusedUntilTheFirstHasEnded) {
    const ShellResult result = Run(R"script(
        export SDL_VIDEODRIVER=offscreen
        isPlaying() { grep -qs HasShownStoryTelling borvale/Preferences.json; }
        env --default-signal "$borvale" > first.log 2>&1 &
        first=$!
        until isPlaying; do kill -0 $first || exit 3; sleep 0.1; done
        sleep 1
        before=$(ls -l --time-style=full-iso borvale | grep -v SaveData.dat; cat borvale/Preferences.json)
        saved=$(stat -c %.9Y borvale/SaveData.dat 2>/dev/null)
        SDL_VIDEODRIVER=none timeout 30 "$borvale"
        echo "second: $?"
        [ "$(ls -l --time-style=full-iso borvale | grep -v SaveData.dat; cat borvale/Preferences.json)" = "$before" ] &&
            echo "untouched"
        sleep 6
        [ "$(stat -c %.9Y borvale/SaveData.dat)" != "$saved" ] && echo "the first saves on"
        { kill -KILL $first && wait $first; } 2>/dev/null
        echo "first: $?"

        touch borvale/SaveData.dat.tmp.4242.7 # as a kill in the middle of a write leaves it
        env --default-signal "$borvale" > third.log 2>&1 &
        third=$!
        sleep 8
        kill -TERM $third
        wait $third
        echo "third: $?"
        cat first.log third.log | grep -e 'error: ' -e 'exception: ' -e 'already running'
        ls borvale | grep -e '\.tmp' -e '\.bad'
        exit 0)script");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.output, MatchesRegex("borvale: The game is already running on [^\n]*/borvale\n"
                                            "second: 1\nuntouched\nthe first saves on\nfirst: 137\nthird: 0\n"));
}

} // namespace
} // namespace Engine
