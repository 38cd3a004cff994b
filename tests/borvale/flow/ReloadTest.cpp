#include "borvale/support/GameTest.h"
#include "engine/scene/Scenes.h"
#include "venmora/ingame/combat/HitpointComponent.h"

#include <malloc.h>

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
TEST(Reload, TwentyReloadsLeaveMemoryLevelFromTheSecondOn) {
    constexpr size_t Slack = 4 << 20; // the heap swings by about 3 MB from one reload to the next
    GameTest game({.blocks = {"~~~~~~", "~..T.~", "~....~", "~~~~~~"},
                   .props = {"", " P"},
                   .minions = 3,
                   .harness = {.graphics = true}});
    for (int i = 0; i < 2; ++i) Reload(game);
    const size_t level = BytesInUse();
    for (int i = 2; i < 20; ++i) Reload(game);
    EXPECT_LT(BytesInUse(), level + Slack) << "from " << level;
}

} // namespace
} // namespace Borvale
