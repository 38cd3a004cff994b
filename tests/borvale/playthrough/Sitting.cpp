/*
 * Moves the game on by one fixed frame at a time, then lets the journal and the watchdog look at
 * it, and the album and the restarts if they are in use. Both waits are loops over Step, so these
 * go on while a caller waits. The restart comes last in a step, because it throws Restarted
 * through whatever wait is running. The clock, the journal and the restart counts belong to the
 * sitting and carry on across it.
 */
#include "borvale/playthrough/Sitting.h"

#include "borvale/flow/BorvaleGame.h"
#include "engine/scene/Scenes.h"

namespace Borvale::Playthrough {
namespace {

constexpr double FrameSeconds = 1.0 / 30;
constexpr double PanelSeconds = 0.6;
constexpr double CutScenePictureInterval = 1.5;
constexpr double QuestPictureDelay = 3; // of control, by when the next quest is on the panel

// What is going on, in a word.
std::string Scene() {
    const GameMain* game = Scenes::FindComponent<GameMain>();
    if (!game) return "story";
    if (!game->isFinishedLoading) return "arrival";
    if (!Look::PriceOf(Look::Airplane())) return "ending";
    return Look::IsInControl() ? "play" : "cut-scene";
}

} // namespace

// Members are built in the order of their declaration, so the album is ready when the game's
// options ask it about graphics.
Sitting::Sitting(const Options& options)
    : options(options),
      game({.game = MakeGame(), .seed = options.seed, .step = FrameSeconds, .graphics = album.IsKept()}),
      dice(options.seed) {}

void Sitting::Step() {
    game.Step();
    seconds += FrameSeconds;
    journal.Follow(seconds);
    watchdog.Check(game, seconds);
    if (album.IsKept()) TakePictures();
    if (options.restarts) RestartWhenDue();
}

void Sitting::Wait(double duration) {
    for (const double end = seconds + duration; seconds < end;) Step();
}

bool Sitting::WaitUntil(const std::function<bool()>& condition, double duration) {
    // Control is tested before the condition, and the condition before the clock: a duration of 0
    // still gives one test, and a condition that comes true on the last frame counts.
    for (const double end = seconds + duration; Look::IsInControl(); Step()) {
        if (condition()) return true;
        if (seconds >= end) break;
    }
    return false;
}

void Sitting::Behold(const std::string& panel) {
    Wait(PanelSeconds);
    album.AddFrameOnce(game, "panel-" + panel);
}

void Sitting::TakePictures() {
    const std::string scene = Scene();
    if (scene != "play") {
        if (seconds < nextPicture || !journal.runs.empty()) return;
        nextPicture = seconds + CutScenePictureInterval;
        return album.AddFrame(game, scene);
    }
    const TutorialQuestDefinition* quest = Look::Quest();
    const double start = journal.quests.empty() ? 0 : journal.quests.back().end;
    // The later time holds: if the last quest ended at 100 and nextPicture is 103.5, the picture
    // waits for 103.5, not 103.
    if (!quest || quest->missionName == picturedQuest || seconds < std::max(start + QuestPictureDelay, nextPicture))
        return;
    picturedQuest = quest->missionName;
    album.AddFrame(game, "quest-" + picturedQuest);
    album.AddSave(fmt::format("{:02}-{}", Look::QuestsPassed() + 1, picturedQuest));
}

// Left to chance alone, the short scenes would seldom be hit. So each is cut short the first two times, and later
// cut-scenes now and then.
void Sitting::RestartWhenDue() {
    constexpr int SureRestarts = 2;
    constexpr double CutSceneChance = 0.1;
    const auto roll = [this](double low, double high) { return std::uniform_real_distribution(low, high)(dice); };

    const std::string scene = Scene();
    if (nextRestart == 0) nextRestart = seconds + roll(20, 120);
    // The exchange has to run during play too, or a return to the same scene would not count as a
    // change. Entering a cut-scene at 50, with a restart due at 90 and a roll of 1.5, brings it
    // forward to 51.5.
    if (scene != std::exchange(lastScene, scene) && scene != "play")
        if (restarts[scene] < SureRestarts || (scene == "cut-scene" && roll(0, 1) < CutSceneChance))
            nextRestart = std::min(nextRestart, seconds + roll(0, scene == "cut-scene" ? 2 : 6));
    if (seconds < nextRestart) return;

    // Counted under the scene that is on now, which need not be the one that brought the restart
    // forward.
    ++restarts[scene];
    // Zero stands for no time set, so the next step draws a new one.
    nextRestart = 0;
    if (std::exchange(killsNext, !killsNext))
        game.Kill();
    else
        game.Quit();
    game.Start();
    throw Restarted();
}

} // namespace Borvale::Playthrough
