#pragma once

#include "engine/app/Game.h"

namespace Borvale {

// The whole game, as the program and the tests run it.
Engine::Game MakeGame();

} // namespace Borvale
