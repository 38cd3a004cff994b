/*
 * Adds the scene presenters of the flow and the analytics initializer to the type registry it is
 * given.
 */
#include "borvale/flow/Register.h"

#include "borvale/flow/AnalyticsInitializer.h"
#include "borvale/flow/EntryMain.h"
#include "borvale/flow/GameMain.h"
#include "borvale/flow/StoryTellingMain.h"
#include "engine/scene/Register.h"

namespace Borvale {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<AnalyticsInitializer, EntryMain, StoryTellingMain, GameMain>();
}

} // namespace Borvale
