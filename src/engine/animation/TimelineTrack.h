#pragma once

#include "engine/reflect/Reflect.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A stretch of time on a track, in seconds. A kind of track derives its own clip to add values.
struct TimelineClip {
    float start = 0;
    float duration = 1;
    // How long its weight takes to rise and to fall. Clips that overlap blend into each other without these.
    float easeIn = 0;
    float easeOut = 0;

    float End() const { return start + duration; }

    REFLECT(TimelineClip, (), start, duration, easeIn, easeOut)
};

// How far one clip has come.
struct ClipInput {
    float normalizedTime = 0; // 0 until its start, 1 from its end on
    float weight = 0;         // 0 outside the clip
};

// Applies one track to its object for as long as a director plays it.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;

    // Once a frame, with one input for each of the track's clips.
    virtual void ProcessFrame(std::span<const ClipInput> inputs, GameObject& target) = 0;
    // When the director is disabled; the target may be gone by then.
    virtual void OnGraphStop() {}
};

// One lane of a timeline. A kind of track derives from TrackOf and makes its own mixer.
class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    virtual std::unique_ptr<TrackMixer> CreateMixer() const = 0;
    virtual size_t ClipCount() const = 0;
    virtual const TimelineClip& ClipAt(size_t index) const = 0;

    ClipInput InputAt(size_t index, float time) const;

    std::string target = "."; // a path from the director's object

    REFLECT(TimelineTrack, (), target)
};

template <class Clip>
class TrackOf : public TimelineTrack {
public:
    size_t ClipCount() const final { return clips.size(); }
    const TimelineClip& ClipAt(size_t index) const final { return clips.at(index); }

    std::vector<Clip> clips; // in the order of their starts

    REFLECT(TrackOf, TimelineTrack, clips)
};

} // namespace Engine
