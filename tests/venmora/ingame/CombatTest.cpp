#include "venmora/ingame/Playground.h"
#include "venmora/ingame/combat/CombatCanvases.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/combat/HitpointSystem.h"
#include "venmora/ingame/common/CommonBar.h"

namespace Venmora {

using Combat = Playground;

TEST_F(Combat, DamageKeepsItsIntervalHealingHidesTheBarAndDeathIsFinal) {
    Run({std::make_shared<HitpointSystem>()});
    auto& life = player->Get<HitpointComponent>();
    struct Case {
        double wait;
        int amount;
        int left;
        bool showsBar;
    };
    const Case cases[] = {
        {0.6, 3, 7, true}, {0.3, 3, 7, true}, {0, -5, 10, false}, {0.3, 99, 0, true}, {0, -1, 0, true}};
    for (const Case& each : cases) {
        harness.StepSeconds(each.wait);
        hub->onDamage({&life}, each.amount, false);
        EXPECT_EQ(life.currentHP, each.left);
        EXPECT_EQ(life.hpBar->gameObject->IsActiveSelf(), each.showsBar);
    }
    EXPECT_FALSE(player->isAlive);
    harness.StepSeconds(1);
    EXPECT_EQ(Scenes::FindComponent<HitPointBarUI>()->hpBarPool.size(), 1u);
}

} // namespace Venmora
