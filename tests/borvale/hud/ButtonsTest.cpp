/*
 * Presses the HUD's buttons as a finger would and checks what that does to the camera and the
 * player. The zoom test follows the camera distance in gameStat while the zoom runs out, turns
 * back halfway and meets a game that is not playable. The drag test goes over five buttons at
 * three screen sizes and expects the virtual pad to stay hidden.
 */
#include "borvale/collection/CollectionCanvas.h"
#include "borvale/explosives/ExplosiveButton.h"
#include "borvale/explosives/ExplosiveCanvas.h"
#include "borvale/hud/SettingsCanvas.h"
#include "borvale/hud/ZoomInOutCanvas.h"
#include "borvale/support/GameTest.h"
#include "borvale/whistle/ComeHereCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ingame/movement/VirtualPadUI.h"

namespace Borvale {
namespace {

TEST(Zoom, EasesOutTurnsBackWithoutAJumpAndWaitsForThePlayer) {
    GameTest game;
    const ZoomInOutCanvas& canvas = *game.Main().canvases->zoomInOutCanvas;
    const GameObject& button = *canvas.zoomInOutButton->gameObject;
    const auto distance = [&] { return game.Main().gameStat.CameraDistance(); };

    game.Tap(button);
    game.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(distance(), 175);
    EXPECT_EQ(canvas.currentZoomText->GetText(), "+");

    game.Tap(button);
    game.StepSeconds(0.5);
    const float midway = distance();
    EXPECT_NEAR(midway, 137, 8);
    // Turns the zoom round while it is under way; one that began again from an end value would
    // leap away from about 137.
    game.Tap(button);
    EXPECT_NEAR(distance(), midway, 4);

    game.Hub().onChangePlayable(false);
    EXPECT_FALSE(canvas.zoomInOutButton->IsInteractable());
    // Calls the handler directly, past the disabled button. The zoom still ends at 175, so the
    // click was ignored while the zoom already running went on to its end.
    canvas.zoomInOutButton->onClick();
    game.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(distance(), 175);
}

TEST(Buttons, ADragThatBeginsOnOneNeverWalksThePlayer) {
    GameTest game({.items = {"tnt"}, .minions = 1, .prepare = [](BorvaleSaveData& record) {
                       record.whistleSaveData->isShown = true;
                       *record.collectionSaveData = {true, {{"acorn", 1, 1}}};
                   }});
    const Canvases& canvases = *game.Main().canvases;
    const Vector3 start = game.Player().transform->Position();

    for (const Vector2Int& screen : {Vector2Int(432, 1008), {540, 960}, {720, 960}}) {
        game.device.Resize(screen);
        game.StepSeconds(0.5);
        for (const Ref<Button>& button :
             {canvases.settingsCanvas->openButton, canvases.zoomInOutCanvas->zoomInOutButton,
              canvases.comeHereCanvas->comeHereButton, canvases.collectionCanvas->collectionButton,
              Ref(canvases.explosiveCanvas->explosiveButton->gameObject->RequireComponent<Button>())}) {
            // The rectangle is read anew for each screen size, after half a second for the layout
            // to follow the resize.
            game.device.Down(RectTransform::Of(*button->gameObject).ScreenRect().Center());
            game.Step();
            game.device.Move(screen / 2);
            game.Step(20);
            EXPECT_FALSE(canvases.virtualPadUI->virtualPadRoot->IsActiveSelf()) << button->gameObject->name;
            game.device.Up();
            game.Step();
        }
    }
    EXPECT_THAT(game.Player().transform->Position(), IsNear(start, 0.01f));
    // Letting go in the middle of the screen did not count as a click on the explosive button, or
    // the one tnt could be gone.
    EXPECT_EQ(game.Amount("tnt"), 1);
}

} // namespace
} // namespace Borvale
