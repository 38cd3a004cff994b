#pragma once

#include "engine/app/Game.h"
#include "engine/app/Machine.h"

#include <memory>

namespace Engine {

// Owns all the state of a run and steps it frame by frame. One exists at a time; after it ends, another can start.
class App {
public:
    // Makes the services, so that the log can be listened to before anything happens.
    explicit App(const Machine& machine, Game game);
    // Ends the run as a kill would: nothing is told and nothing more is saved.
    ~App();

    // Opens the first scene.
    void Start();
    void RunFrame();
    // Tells the game of a clean quit. No frame may follow.
    void Quit();

private:
    struct Services;

    Game game;
    std::unique_ptr<Services> services;
};

} // namespace Engine
