#pragma once

#include "engine/base/Math.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// Thaws a circle of ground snow every few seconds.
struct GroundSnowMelterComponent : IComponent {
    enum class Mode { RangePaint, Footprint };

    bool enable = true;
    Mode mode = Mode::RangePaint;
    float meltingWorldRadius = 1;
    float meltingPower = 1;
    float meltFrameIntervalBase = 4;   // seconds
    float meltFrameRandomizeRange = 1; // seconds either way

    float meltFrameCounter = 0; // seconds until the next thaw
    std::vector<std::pair<Vector2, float>> paintPointsOnFrame;

    REFLECT(GroundSnowMelterComponent, IComponent, enable, mode, meltingWorldRadius, meltingPower,
            meltFrameIntervalBase, meltFrameRandomizeRange)
};

struct GroundSnowMelterGroup : ComponentGroup<GroundSnowMelterGroup, GroundSnowMelterComponent> {};

} // namespace Borvale
