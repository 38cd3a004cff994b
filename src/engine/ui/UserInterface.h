#pragma once

#include "engine/base/Roster.h"
#include "engine/base/Service.h"
#include "engine/base/Tracked.h"

#include <memory>

namespace Engine {

class Canvas;
class LayoutController;
class Painter;

// Keeps the running canvases fitted to the screen and laid out, and has those of the screen drawn.
class UserInterface : public Service<UserInterface>, public Tracked {
public:
    UserInterface();
    ~UserInterface() override;

    // The running canvases that are sorted alone, back to front: those in the world, then those on the screen.
    static std::vector<Canvas*> DrawingOrder();

    void FitCanvases();
    void UpdateLayout();

private:
    friend class Canvas;
    friend class LayoutController;

    Roster<Canvas> canvases;
    Roster<LayoutController> layouts;
    std::unique_ptr<Painter> overlay;
};

} // namespace Engine
