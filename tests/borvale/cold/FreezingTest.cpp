/*
 * Checks what the cold does to the player: lost health and speed, frost, storm and wind around the
 * view, and ice on the body. The tests share a fixture with a tiny level, whose references reach
 * straight into the live components, so a test can set health or switch the cold off and see the
 * effect after stepping time or raising a damage event.
 */
#include "borvale/cold/DE_PickledInIce.h"
#include "borvale/cold/FreezeVignateCanvas.h"
#include "borvale/cold/PickledInIceEffect.h"
#include "borvale/data/components/FreezeTargetComponent.h"
#include "borvale/support/GameTest.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "venmora/ecs/presets/SpawnSoundComponent.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ingame/combat/HitpointComponent.h"

namespace Borvale {
namespace {

class FreezingTest : public testing::Test {
protected:
    // Searches on each call, so it also finds the sound that plays after a Restart.
    static const SpawnSoundComponent& StormSound() {
        const Entity* found = GameTest::Entities().GetFirstFromPredicate<SoundPlayerGroup>(
            [](const Entity& each) { return each.Get<SpawnSoundComponent>().manualControllVolume; });
        if (!found) Fail("The storm is not playing");
        return found->Get<SpawnSoundComponent>();
    }

    float IceScale() const { return Ice().iceTransforms.at(0)->LocalScale().x; }
    const PickledInIceEffect& Ice() const { return *player.gameObject->GetComponentInChildren<PickledInIceEffect>(); }

    // Has to stay the first member, since the references below are taken from the running game.
    GameTest game{{.blocks = {"..."}, .props = {" P"}}};
    Entity& player = game.Player();
    HitpointComponent& health = player.Get<HitpointComponent>();
    FreezeTargetComponent& cold = player.Get<FreezeTargetComponent>();
};

// The share of full speed is 0.25 + 0.75 * currentHP / maxHP: 5 of 10 points give 0.625, and each
// lost point takes 0.075 off. The last three shares are equal because health stops at 1.
TEST_F(FreezingTest, TheColdSlowsThePlayerPointByPointButNeverKills) {
    const auto& speed = player.Get<MoveComponent>().moveSpeed;
    const float fullSpeed = speed.finalValue();
    health.maxHP = 10;
    health.currentHP = 5;
    cold.freezingInterval = 1;
    // Half an interval ahead, so that each check falls midway between two losses.
    game.StepSeconds(0.5);
    for (const float share : {0.625f, 0.55f, 0.475f, 0.4f, 0.325f, 0.325f, 0.325f}) {
        EXPECT_FLOAT_EQ(speed.finalValue(), fullSpeed * share);
        game.StepSeconds(1);
    }
    EXPECT_EQ(health.currentHP, 1);
}

TEST_F(FreezingTest, FrostStormAndWindComeWithTheColdAndGoWithIt) {
    const float& frost = game.Main().canvases->freezeVignateCanvas->canvasGroup->alpha;
    const auto& storm = *Camera::Main().gameObject->GetComponentInChildren<ParticleSystem>();
    game.StepSeconds(12);
    EXPECT_NEAR(frost, 1, 0.01f);
    EXPECT_TRUE(storm.IsPlaying());
    EXPECT_TRUE(StormSound().audioSource->IsPlaying());
    EXPECT_GT(StormSound().audioSource->volume, 0.05f);

    cold.enable = false;
    game.StepSeconds(1);
    // Frost fades exponentially, to 1/e after one second, whereas the particles stop at once.
    EXPECT_NEAR(frost, std::exp(-1.0f), 0.02f);
    EXPECT_FALSE(storm.IsPlaying());
    game.StepSeconds(5);
    EXPECT_LT(StormSound().audioSource->volume, 0.01f);
}

TEST_F(FreezingTest, TheWindFollowsTheColdAloneAndNotTheSoundSlider) {
    // Set before the restart, so that the new game starts with the slider at zero.
    Preferences::SetFloat("SoundVolume", 0);
    game.Restart();
    game.StepSeconds(6);
    EXPECT_NEAR(StormSound().audioSource->volume, StormSound().maxVolume, 0.01f);
}

TEST_F(FreezingTest, IceGrowsWithDamageThawsWithHealingAndSetsInDeath) {
    // Keeps the cold from taking points of its own, which would upset the exact shares below.
    cold.enable = false;
    health.currentHP = health.maxHP = 10;
    EXPECT_EQ(IceScale(), Ice().scaleMin);
    game.StepSeconds(1);
    game.Hub().onDamage({&health}, 8, false);
    // 8 of 10 points are lost, so the ice stands at 0.8 of the way from scaleMin to scaleMax.
    // Healing arrives as negative damage and brings it back to 0.7.
    EXPECT_FLOAT_EQ(IceScale(), Lerp(Ice().scaleMin, Ice().scaleMax, 0.8f));
    game.Hub().onDamage({&health}, -1, false);
    EXPECT_FLOAT_EQ(IceScale(), Lerp(Ice().scaleMin, Ice().scaleMax, 0.7f));

    game.StepSeconds(1);
    std::vector<Vector3> bursts;
    game.Hub().onSpawnedEntity.Subscribe(&game, [&](const Entity& entity) {
        if (entity.gameObject->name == "IceBurst") bursts.push_back(entity.transform->Position());
    });
    // The first hit takes the last 3 points. The hit and the healing that follow death must change
    // nothing: one burst only, and the ice stays at its end scale.
    for (const int damage : {3, 1, -5}) game.Hub().onDamage({&health}, damage, false);
    EXPECT_EQ(IceScale(), Ice().effectEndScale);
    EXPECT_THAT(bursts, testing::ElementsAre(IsNear(player.transform->Position() + Axis::Up)));
    EXPECT_EQ(player.Get<HumanComponent>().animator->speed, 0);
    EXPECT_FALSE(player.Get<MoveComponent>().enable);
}

} // namespace
} // namespace Borvale
