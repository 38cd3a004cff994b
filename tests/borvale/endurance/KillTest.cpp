#include "engine/platform/Folders.h"
#include "support/Harness.h"
#include "support/Shell.h"

namespace Engine {
namespace {

// Kills the real program at 200 moments, from the first frame to well into play, while it saves every frame. Each
// start reads what the kill before it left, so a save that could not be read would have been put aside as .bad.
TEST(Kill, AtAnyMomentLeavesASaveThatTheNextStartReads) {
    const Harness harness{{.start = false}};
    const ShellResult result = RunShell(harness.DataFolder(), fmt::format(R"script(
        set -eu
        program='{}'
        mkdir -p game/assets
        ln "$program/borvale" game/borvale 2>/dev/null || cp "$program/borvale" game/borvale
        for entry in "$program"/assets/*; do
            [ "${{entry##*/}}" = CoreSettings.json ] || ln -s "$entry" game/assets/
        done
        sed 's/"regularySaveInterval": [0-9.]*/"regularySaveInterval": 0/' "$program/assets/CoreSettings.json" \
            > game/assets/CoreSettings.json
        grep -q '"regularySaveInterval": 0,' game/assets/CoreSettings.json

        lane() {{
            export XDG_DATA_HOME="$PWD/lane$1"
            mkdir -p "$XDG_DATA_HOME/borvale"
            printf '{{"FirstBoot_SaveData": 1, "HasShownStoryTelling": 1}}' > "$XDG_DATA_HOME/borvale/Preferences.json"
            for kill in $(seq 50); do
                SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ./game/borvale \
                    >> "lane$1.log" 2>&1 &
                sleep "$(awk "BEGIN {{ srand($1 * 1000 + $kill); printf \"%.2f\", rand() * 4 }}")"
                {{ kill -KILL $! && wait $!; }} 2>/dev/null || true
                if ls "$XDG_DATA_HOME"/borvale/*.bad* >/dev/null 2>&1; then
                    echo "Lane $1, kill $kill left a save that could not be read"
                    exit 1
                fi
            done
            [ -s "$XDG_DATA_HOME/borvale/SaveData.dat" ]
        }}
        lanes=''
        for each in 1 2 3 4; do
            lane $each &
            lanes="$lanes $!"
        done
        for each in $lanes; do wait $each; done
        grep -h -e 'error: ' -e 'exception: ' -e 'warning: ' lane*.log | grep -v 'Playing without sound' || true
    )script",
                                                                          (ProgramFolder() / "..").string()));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

} // namespace
} // namespace Engine
