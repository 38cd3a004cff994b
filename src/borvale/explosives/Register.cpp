/*
 * Adds the explosives' panel, button, canvas and model animator to the type registry.
 * ExplosiveSystem, which is no Component, is not among them.
 */
#include "borvale/explosives/Register.h"

#include "borvale/explosives/AddExplosivePanel.h"
#include "borvale/explosives/ExplosiveButton.h"
#include "borvale/explosives/ExplosiveCanvas.h"
#include "borvale/explosives/ExplosiveModelAnimator.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterExplosivesTypes(TypeRegistry& types) {
    types.Add<AddExplosivePanel, ExplosiveButton, ExplosiveCanvas, ExplosiveModelAnimator>();
}

} // namespace Borvale
