#pragma once

#include "engine/animation/TimelineTrack.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

class Timeline;

// Plays a timeline from its start whenever it is enabled, on scaled time, and holds the last frame until it is
// disabled.
class PlayableDirector : public Component {
public:
    // Reaches the duration exactly, and stays there.
    float CurrentTime() const { return time; }
    float Duration() const;

    Asset<Timeline> timeline;

    REFLECT(PlayableDirector, Component, timeline)

private:
    friend class Animations;

    struct Lane {
        const TimelineTrack* track;
        Ref<GameObject> target;
        std::shared_ptr<TrackMixer> mixer;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);

    float time = 0;
    std::vector<Lane> lanes;
};

} // namespace Engine
