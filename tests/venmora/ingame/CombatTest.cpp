/*
 * Plays out damage, attacks and death on a Playground, which supplies the player, the hub and the
 * harness clock. Each test first calls Run with just the systems it needs, then sends damage
 * through the hub or lets an attacker deal it, and steps time to see the effect on health, bars,
 * materials and pooling.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "venmora/ecs/presets/LifeTimeSystem.h"
#include "venmora/ingame/Playground.h"
#include "venmora/ingame/combat/AttackerComponent.h"
#include "venmora/ingame/combat/BodyAttackSystem.h"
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
    // The third hit lands 0.6 s after the first accepted one, so the refused hit at 0.3 s did not
    // restart the interval. A negative amount heals at once, up to the full 10. 99 stops at 0, and
    // healing no longer helps the dead.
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
    // A second after death the bar has gone back to its pool.
    EXPECT_EQ(Scenes::FindComponent<HitPointBarUI>()->hpBarPool.size(), 1u);
}

TEST_F(Combat, AnAttackerHurtsOtherKindsOnceAnIntervalUntilItDies) {
    Run({std::make_shared<HitpointSystem>(), std::make_shared<BodyAttackSystem>()});
    // A reference, so each check below reads the current health.
    const int& health = player->Get<HitpointComponent>().currentHP;
    Entity& packmate = Spawn("Wolf", {3, 0, 0});
    harness.StepSeconds(1);
    // The new wolf stands 1.5 from the player and 1.5 from the packmate, but only the player is
    // hurt.
    Entity& wolf = Spawn("Wolf", {1.5f, 0, 0});
    harness.StepSeconds(0.9);
    EXPECT_EQ(health, 8);
    EXPECT_EQ(packmate.Get<HitpointComponent>().currentHP, 5);

    // The next hit is now certain to be critical and takes 3 instead of 2.
    wolf.Get<AttackerComponent>().attackStatus.criticalRate = 1;
    harness.StepSeconds(0.3);
    EXPECT_EQ(health, 5);

    // 5 is a wolf's whole health; the 2 seconds after it would bring further hits from a living
    // attacker.
    hub->onDamage({&wolf.Get<HitpointComponent>()}, 5, false);
    harness.StepSeconds(2);
    EXPECT_EQ(health, 5);
}

TEST_F(Combat, ABodyLiesOutItsLifetimeAndComesBackFromThePoolAlive) {
    Run({std::make_shared<LifeTimeSystem>(), std::make_shared<HitpointSystem>()});
    Entity& wolf = Spawn("Wolf", {8, 0, 0});
    auto& life = wolf.Get<HitpointComponent>();
    const auto wears = [&](const std::string& material) {
        return life.characterRenderer->materials.at(0) == Assets::Load<Material>("materials/" + material);
    };
    // Longer than a body lies, about 3 s, which shows that the lifetime does not run while the
    // wolf lives.
    harness.StepSeconds(4);
    ASSERT_TRUE(wolf.isAlive);

    hub->onDamage({&life}, 5, false);
    harness.StepSeconds(2.9);
    // isAlive tells that the entity is still in play, not that it has health left: the body keeps
    // it until its lifetime ends, between 2.9 and 3.1 s.
    EXPECT_TRUE(wolf.isAlive && wears("Transparent"));
    EXPECT_TRUE(wolf.gameObject->RequireComponent<Animator>().CurrentState().name == "Dead");
    EXPECT_FALSE(wolf.Get<MoveComponent>().enable);
    harness.StepSeconds(0.2);
    EXPECT_FALSE(wolf.isAlive);

    ASSERT_EQ(&Spawn("Wolf", {8, 0, 0}), &wolf);
    // Waiting past the body's lifetime again shows that the reused wolf does not carry on with the
    // countdown from its death.
    harness.StepSeconds(4);
    EXPECT_TRUE(wolf.isAlive && wears("Lit"));
    EXPECT_EQ(life.currentHP, 5);
}

} // namespace Venmora
