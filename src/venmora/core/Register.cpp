/*
 * Adds the core's component, settings and base classes to the registry that the caller hands in,
 * all in one call, so start-up code need not know them singly.
 */
#include "venmora/core/Register.h"

#include "engine/scene/Register.h"
#include "venmora/core/AMasterData.h"
#include "venmora/core/AScenePresenter.h"
#include "venmora/core/CoreSettings.h"
#include "venmora/core/GameEntry.h"
#include "venmora/core/HapticsUtility.h"
#include "venmora/core/LoadingCanvas.h"
#include "venmora/core/PresenterController.h"

namespace Venmora {

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<AMasterData, AScenePresenter, CoreSettings, GameEntry, HapticsUtility, LoadingCanvas,
              PresenterController>();
}

} // namespace Venmora
