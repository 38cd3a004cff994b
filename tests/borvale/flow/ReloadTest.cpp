#include "borvale/support/GameTest.h"
#include "engine/scene/Scenes.h"
#include "venmora/ingame/combat/HitpointComponent.h"

#include <fmt/ranges.h>
#include <malloc.h>

#include <algorithm>

// Null unless the program is built with the address sanitizer, whose allocator malloc's figures do not see.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)

namespace Borvale {
namespace {

size_t BytesInUse() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks;
}

// Dies, and waits until the game scene has come back and is played again.
void Reload(GameTest& game) {
    const Ref<GameMain> oldScene = game.Main();
    auto& health = game.Player().Get<HitpointComponent>();
    health.damageApplyInterval = 0;
    game.Hub().onDamage({&health}, health.maxHP, false);
    ASSERT_TRUE(game.StepUntil([&] { return !oldScene; }));
    game.WaitUntilLoaded();
    game.StepSeconds(1);
}

// The graphics driver keeps its textures and buffers in the process's own memory, so that one figure tells of both.
// The software rasteriser's threads would hold frames in hand for as long as a busy machine lets them lag, which swings
// the figure by up to 19 MB, so here it draws on the calling thread, and the figure comes out the same every run.
TEST(Reload, TwentyReloadsLeaveMemoryLevelFromTheSecondOn) {
    constexpr size_t Slack = 1 << 20;
    constexpr int Reloads = 20;
    setenv("LP_NUM_THREADS", "0", 1);
    GameTest game({.blocks = {"~~~~~~", "~..T.~", "~....~", "~~~~~~"},
                   .props = {"", " P"},
                   .minions = 3,
                   .harness = {.graphics = true}});
    std::vector<size_t> bytes;
    for (int i = 0; i < Reloads; ++i) {
        Reload(game);
        bytes.push_back(BytesInUse());
    }
    EXPECT_LT(*std::max_element(bytes.begin() + 1, bytes.end()), bytes[1] + Slack)
        << fmt::format("{}", fmt::join(bytes, " "));
}

} // namespace
} // namespace Borvale
