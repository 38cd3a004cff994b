#pragma once

#include "engine/animation/TimelineTrack.h"
#include "engine/scene/Asset.h"

namespace Engine {

// A scripted sequence for a PlayableDirector:
//
//     {"tracks": [{"$type": "ActivationTrack", "target": "Plane/Smoke", "clips": [{"start": 2, "duration": 3}]}]}
class Timeline : public DataAsset {
public:
    void OnLoaded() override;

    float duration = 0; // at least up to the end of the last clip
    std::vector<std::unique_ptr<TimelineTrack>> tracks;

    REFLECT(Timeline, DataAsset, duration, tracks)
};

} // namespace Engine
