#pragma once

#include "engine/app/Game.h"

namespace Engine {

// Runs the game in a window, on the machine's own clock, until the window is closed or the process is asked to end.
// Its content is the "assets" folder beside the program. Throws, saying what is missing, when it cannot start, and
// when another copy is running on the same data folder.
void Play(const Game& game, const std::string& title, const std::string& dataFolderName);

} // namespace Engine
