/*
 * Turns a timeline into one lane per track whose object is found, and on each step passes every
 * clip's progress and weight to the lane's mixer. Enabling builds the lanes before joining the
 * list in Animations; disabling leaves that list before the mixers are stopped.
 */
#include "engine/animation/PlayableDirector.h"

#include "engine/animation/Animations.h"
#include "engine/animation/Timeline.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

float PlayableDirector::Duration() const {
    return timeline ? timeline->duration : 0;
}

void PlayableDirector::OnEnable() {
    time = 0;
    if (!timeline) return;
    for (const auto& track : timeline->tracks) {
        if (GameObject* target = track->target == "." ? gameObject : gameObject->Find(track->target))
            lanes.push_back({track.get(), target, track->CreateMixer()});
        else
            Log::Error("The timeline of \"{}\" finds no object \"{}\"", gameObject->name, track->target);
    }
    Animations::Current().directors.Add(*this);
}

void PlayableDirector::OnDisable() {
    Animations::Current().directors.Remove(*this);
    // The lanes are emptied before the first mixer is told, so code called from OnGraphStop finds
    // none left.
    for (const Lane& lane : std::exchange(lanes, {})) lane.mixer->OnGraphStop();
}

void PlayableDirector::Step(float seconds) {
    time = std::min(time + seconds, Duration());
    // A mixer may disable the director, which empties the lanes.
    for (size_t i = 0; i < lanes.size(); ++i) {
        // The copy shares ownership of the mixer, which keeps it alive when its own ProcessFrame
        // empties the lanes.
        const Lane lane = lanes[i];
        std::vector<ClipInput> inputs(lane.track->ClipCount());
        for (size_t clip = 0; clip < inputs.size(); ++clip) inputs[clip] = lane.track->InputAt(clip, time);
        if (lane.target) Guarded([&] { lane.mixer->ProcessFrame(inputs, *lane.target); });
    }
}

} // namespace Engine
