#pragma once

#include "engine/animation/TimelineTrack.h"

namespace Engine {

// Keeps its object active during its clips and inactive outside them.
class ActivationTrack : public TrackOf<TimelineClip> {
public:
    std::unique_ptr<TrackMixer> CreateMixer() const override;
};

} // namespace Engine
