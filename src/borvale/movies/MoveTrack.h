#pragma once

#include "engine/animation/TimelineTrack.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "venmora/common/InspectorAttributes.h"

namespace Borvale {

// How one clip moves, turns and scales its object.
struct MoveBehaviour {
    AnimationCurve curve;     // from the clip's time to its progress
    bool endHalfMode = false; // the end position and scale count double
    bool isChangePos = false;
    Vector3 startPos;
    Vector3 endPos;
    bool isChangeRot = false;
    Quaternion startRot;
    Quaternion endRot;
    bool isChangeScale = false;
    Vector3 startScale;
    Vector3 endScale;

    REFLECT(MoveBehaviour, (), curve, endHalfMode, isChangePos, startPos, endPos, isChangeRot, startRot, endRot,
            isChangeScale, startScale, endScale)
};

struct MoveClip : TimelineClip, MoveBehaviour {
    using RestrictPos = RestrictViewWhen<&MoveClip::isChangePos>;
    using RestrictRot = RestrictViewWhen<&MoveClip::isChangeRot>;
    using RestrictScale = RestrictViewWhen<&MoveClip::isChangeScale>;
    REFLECT(MoveClip, (TimelineClip, MoveBehaviour))
};

// A timeline track whose clips add up to a pose, counted from where the first clip starts.
class MoveTrack : public TrackOf<MoveClip> {
public:
    std::unique_ptr<TrackMixer> CreateMixer() const override;
};

} // namespace Borvale
