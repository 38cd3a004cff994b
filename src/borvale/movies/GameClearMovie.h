#pragma once

#include "borvale/data/StateOnGameClear.h"
#include "borvale/movies/AMovieController.h"
#include "engine/base/AnimationCurve.h"

namespace Borvale {

class MovieProp_AirPlane;

// The ending: the airplane is whole again, the pilot climbs in and flies home.
class GameClearMovie : public AMovieController {
public:
    struct CameraMoveDefinition {
        Ref<Transform> moveEndPos;
        float duration = 0;
        AnimationCurve curve;

        REFLECT(CameraMoveDefinition, (), moveEndPos, duration, curve)
    };

    Routine PlayIE(StateOnGameClear state);

    Ref<MovieProp_AirPlane> airPlane;    // inactive until then
    Ref<Transform> cameraMoveOffsetRoot; // goes to the airplane, and takes the camera's end poses along
    AnimationCurve popUp1Curve;          // the built airplane's scale
    AnimationCurve popUp2Curve;          // from 1 to one half as the whole airplane grows to full size
    AnimationCurve playerAnimation1Curve;
    AnimationCurve playerAnimation2Curve;
    AnimationCurve playerAnimation2_AdditionCurve;           // the arc of the hop into the seat
    std::vector<CameraMoveDefinition> cameraMoveDefinitions; // at the start, and at take-off

    REFLECT(GameClearMovie, AMovieController, airPlane, cameraMoveOffsetRoot, popUp1Curve, popUp2Curve,
            playerAnimation1Curve, playerAnimation2Curve, playerAnimation2_AdditionCurve, cameraMoveDefinitions)

private:
    Routine SwapAirPlane(BuildingComponent& built);
    Routine PlayerGetOn(StateOnGameClear state);
    Routine TakeOff(Entity& player);
    Routine LeaveWorldLayer(Entity& player) const;
    static Routine CameraMove(CameraMoveDefinition definition);

    bool isOkPlayerSitting = false;
};

} // namespace Borvale
