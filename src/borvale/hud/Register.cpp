/*
 * Adds the canvases of the HUD and the components used on its icons, markers, toggles and figures
 * to the registry it is given. Systems are not registered here.
 */
#include "borvale/hud/Register.h"

#include "borvale/hud/CurrenciesCanvas.h"
#include "borvale/hud/CurrencyGetEffect.h"
#include "borvale/hud/FootprintAnimationReciever.h"
#include "borvale/hud/IsOnHandler.h"
#include "borvale/hud/LocateView.h"
#include "borvale/hud/SettingsCanvas.h"
#include "borvale/hud/ZoomInOutCanvas.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterHudTypes(TypeRegistry& types) {
    types.Add<CurrenciesCanvas, SettingsCanvas, ZoomInOutCanvas>();
    types.Add<CurrencyGetEffect, FootprintAnimationReciever, IsOnHandler, LocateView>();
}

} // namespace Borvale
