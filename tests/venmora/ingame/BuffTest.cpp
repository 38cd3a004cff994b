/*
 * Checks that a buffed number applies its effects by ascending priority, with Level setting the
 * value before Doubling doubles it, whatever the order of adding.
 */
#include "venmora/ingame/common/BuffAffectedNumeric.h"

#include <gtest/gtest.h>

namespace Venmora {
namespace {

struct Level : IBuffEffectorNumeric<float> {
    explicit Level(float newValue) : newValue(newValue) {}

    int Priority() const override { return 1; }
    float Function(float) const override { return newValue; }

    float newValue;
};

struct Doubling : IBuffEffectorNumeric<float> {
    int Priority() const override { return 2; }
    float Function(float value) const override { return 2 * value; }
};

TEST(Buffs, ApplyByPriorityWhateverTheOrderInWhichTheyComeAndGo) {
    BuffAffectedNumeric<float> speed(3);
    const auto doubling = std::make_shared<Doubling>();
    speed.AddBuff(doubling);
    speed.AddBuff(std::make_shared<Level>(5));
    // The same buff added twice counts twice: 3 becomes 5, then 10, then 20.
    speed.AddBuff(doubling);
    EXPECT_EQ(speed.finalValue(), 20);

    speed.ReplaceBuff<Level>(7.0f);
    speed.RemoveBuff(doubling);
    // Removal goes by identity: this new Doubling was never added, so one doubling remains and 7
    // becomes 14.
    speed.RemoveBuff(std::make_shared<Doubling>());
    EXPECT_EQ(speed.finalValue(), 14);

    speed.RemoveBuffs<Level>();
    EXPECT_EQ(speed.finalValue(), 6);
}

} // namespace
} // namespace Venmora
