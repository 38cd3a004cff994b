/*
 * Starts the game, or answers on the command line when there are arguments. An exception from
 * either path is printed to stderr and becomes a failing exit code.
 */
#include "borvale/flow/BorvaleGame.h"
#include "engine/app/Play.h"

#include <fmt/core.h>

#include <cstdlib>
#include <span>

namespace {

constexpr int BadUsage = 2;

constexpr std::string_view Help = R"(Usage: borvale [--help | --version]

Dig across snowy islands, free minions, raise buildings and fly home.
Drag with a finger or the left mouse button to walk.

  --help     show this text
  --version  show the version

Progress and settings are kept in $XDG_DATA_HOME/borvale (~/.local/share/borvale).
)";

int Answer(std::span<char*> arguments, const Engine::Game& game) {
    // All arguments are checked before anything is printed to stdout, so one unknown argument
    // among good ones gives only the error.
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "--version") continue;
        fmt::print(stderr, "borvale: unknown argument \"{}\"; try --help\n", argument);
        return BadUsage;
    }
    // The first argument decides: "--version --help" prints the version. There is one, as main
    // calls this only when argc is above 1.
    if (arguments.front() == std::string_view("--help"))
        fmt::print("{}", Help);
    else
        fmt::print("borvale {}\n", game.version);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Engine::Game game = Borvale::MakeGame();
        if (argc > 1) return Answer({argv + 1, argv + argc}, game);
        Engine::Play(game, "Borvale", "borvale");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "borvale: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
