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
// Under load, the work that the driver's threads still have in hand swings it by up to 19 MB, but the least of eight
// reloads at each end stays within a few.
TEST(Reload, TwentyReloadsLeaveMemoryLevelFromTheSecondOn) {
    constexpr size_t Slack = 4 << 20;
    constexpr int Reloads = 20;
    constexpr int Compared = 8;
    GameTest game({.blocks = {"~~~~~~", "~..T.~", "~....~", "~~~~~~"},
                   .props = {"", " P"},
                   .minions = 3,
                   .harness = {.graphics = true}});
    std::vector<size_t> bytes;
    for (int i = 0; i < Reloads; ++i) {
        Reload(game);
        bytes.push_back(BytesInUse());
    }
    const size_t early = *std::min_element(bytes.begin() + 2, bytes.begin() + 2 + Compared);
    const size_t late = *std::min_element(bytes.end() - Compared, bytes.end());
    EXPECT_LT(late, early + Slack) << fmt::format("{}", fmt::join(bytes, " "));
}

} // namespace
} // namespace Borvale
