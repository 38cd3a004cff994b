#pragma once

#include "venmora/ingame/common/IBuffEffectorNumeric.h"

namespace Borvale {

// Multiplies a number. Buffs are replaced and removed by class, so each kind of source has a class of its own.
template <class Source, int priority>
class ScalingBuff : public IBuffEffectorNumeric<float> {
public:
    explicit ScalingBuff(float multiplier) : multiplier(multiplier) {}

    int Priority() const override { return priority; }
    float Function(float value) const override { return value * multiplier; }

    float multiplier;
};

} // namespace Borvale
