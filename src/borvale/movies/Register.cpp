/*
 * Makes the cut-scenes, their props, the move track and the helper components known to the type
 * registry. AMovieController is not listed itself, and MoveMixer needs no entry because MoveTrack
 * creates it directly.
 */
#include "borvale/movies/Register.h"

#include "borvale/movies/GameClearMovie.h"
#include "borvale/movies/GameFailedMovie.h"
#include "borvale/movies/GameStartMovie.h"
#include "borvale/movies/GridSnapUpdater.h"
#include "borvale/movies/MoveTrack.h"
#include "borvale/movies/MovieProps.h"
#include "borvale/movies/PartsSpreadSimulator.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterMoviesTypes(TypeRegistry& types) {
    types.Add<GameStartMovie, GameFailedMovie, GameClearMovie, MovieProp_AirPlane, MovieProp_Player>();
    types.Add<MoveTrack, PartsSpreadSimulator, GridSnapUpdater>();
}

} // namespace Borvale
