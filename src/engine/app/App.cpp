/*
 * Owns the engine's services and drives them from start to quit. The constructor makes them and
 * registers all types, Start opens the sound device and fills the first scene, RunFrame advances
 * everything by one frame, and Quit tells the scenes and flushes preferences. Some services are
 * also reached through static calls such as Scenes::Create, so they must exist before game code
 * runs. The order within RunFrame decides whether a change is seen in the same frame or the next.
 */
#include "engine/app/App.h"

#include "engine/animation/Animations.h"
#include "engine/animation/Register.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Register.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Statics.h"
#include "engine/base/Time.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Register.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/Graphics.h"
#include "engine/render/Register.h"
#include "engine/render/model/Register.h"
#include "engine/render/terrain/Register.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Register.h"
#include "engine/ui/UserInterface.h"

namespace Engine {

// Made from top to bottom, so each may use those above it.
struct App::Services {
    // These come first because the services below are made from them.
    const Machine machine;
    const std::string version;

    Log log{};
    Time time{machine.clock};
    Random random{machine.seed};
    Scheduler scheduler{};
    Statics statics{};
    TypeRegistry types{};
    Application application{version, machine.dataFolder, machine.device};
    Preferences preferences{machine.dataFolder};
    Input input{machine.device};
    Clipboard clipboard{machine.device};
    Vibrator vibrator{machine.device};
    Screen screen{machine.screenSize};
    Audio audio{};
    Assets assets{machine.assetFolders};
    Graphics graphics{machine.graphics};
    Physics physics{};
    Navigation navigation{};
    Animations animations{};
    UserInterface ui{};
    EventSystem eventSystem{};

    // Members are destroyed in reverse order, so the scenes go first while the services above
    // still exist.
    Scenes scenes{};
};

// The version is read from the member, because the parameter of the same name has already been
// moved from.
App::App(const Machine& machine, Game game)
    : game(std::move(game)), services(new Services{machine, this->game.version}) {
    services->input.onFocusChanged.Subscribe([this](bool hasFocus) { services->scenes.NotifyFocus(hasFocus); });

    TypeRegistry& types = services->types;
    RegisterSceneTypes(types);
    RegisterRenderTypes(types);
    RegisterModelTypes(types);
    RegisterTerrainTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterUITypes(types);
    if (this->game.registerTypes) this->game.registerTypes(types);
}

App::~App() {
    // Whatever the game has made goes while every service is still there.
    services->scenes.UnloadAll();
    services->scheduler.DropAll();
    services->statics.Clear();
    services->assets.Clear();
}

void App::Start() {
    services->audio.Open(services->machine.soundDevice);
    // The scene is made before beforeFirstScene runs but filled only afterwards, so that the
    // game's setup precedes the scene's contents.
    Scene& firstScene = Scenes::Create(game.firstScene);
    if (game.beforeFirstScene) Guarded(game.beforeFirstScene);
    if (!game.firstScene.empty()) Guarded([&] { services->scenes.Fill(firstScene); });
}

void App::RunFrame() {
    Services& s = *services;
    s.time.BeginFrame();
    s.input.BeginFrame();
    s.ui.FitCanvases();
    s.scheduler.RunPosted();
    s.scenes.StartNewComponents();

    // May run several times in a frame or not at all. FixedUpdate goes first, so what it changes
    // counts in the physics step that follows.
    while (s.time.TakeFixedStep()) {
        s.scenes.FixedUpdate();
        s.physics.Step();
    }
    s.physics.Interpolate();

    Guarded([&] { s.eventSystem.Update(); });
    s.scenes.Update();
    s.scheduler.StepTasks();
    s.navigation.MoveAgents();
    // After Update, so that parameters set there affect this frame's pose, and before LateUpdate,
    // which can then adjust posed objects.
    s.animations.Update();

    s.scenes.LateUpdate();
    s.animations.PoseNewcomers();
    s.audio.Update();

    // Layout waits until the game's updates are over, so the frame is drawn with their changes.
    s.ui.UpdateLayout();
    s.graphics.DrawFrame();
    s.scenes.EndFrame();
}

// Work posted while the scenes are being told still runs, and the flush comes last to include
// preferences set by either.
void App::Quit() {
    services->scenes.NotifyQuit();
    services->scheduler.RunPosted();
    Preferences::Flush();
}

} // namespace Engine
