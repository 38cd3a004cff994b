/*
 * Describes the game to the engine: its version, how its types are registered, what runs before
 * the first scene, and which scene that is. MakeGame only hands over the functions, and the engine
 * calls them later. RegisterTypes gathers the modules' own registration functions, so a new
 * module's types become known by a call added there.
 */
#include "borvale/flow/BorvaleGame.h"

#include "borvale/building/Register.h"
#include "borvale/cold/Register.h"
#include "borvale/collection/Register.h"
#include "borvale/converter/Register.h"
#include "borvale/data/Register.h"
#include "borvale/digging/Register.h"
#include "borvale/explosives/Register.h"
#include "borvale/field/Register.h"
#include "borvale/flow/Register.h"
#include "borvale/hud/Register.h"
#include "borvale/icons/Register.h"
#include "borvale/movies/Register.h"
#include "borvale/quests/Register.h"
#include "borvale/random_items/Register.h"
#include "borvale/snow/Register.h"
#include "borvale/stage/Register.h"
#include "borvale/travel/Register.h"
#include "borvale/upgrades/Register.h"
#include "borvale/whistle/Register.h"
#include "venmora/Register.h"
#include "venmora/core/GameEntry.h"

namespace Borvale {

// Declared outside the unnamed namespace on purpose: inside it, this would name a separate
// function local to this source, and the call below would not reach the shared definition.
void RegisterDebugTypes(TypeRegistry& types);

namespace {

void RegisterTypes(TypeRegistry& types) {
    // Ahead of the framework, so that the game's record comes first in the save file.
    RegisterDataTypes(types);
    Venmora::RegisterTypes(types);
    RegisterStageTypes(types);
    RegisterDiggingTypes(types);
    RegisterHudTypes(types);
    RegisterWhistleTypes(types);
    RegisterIconsTypes(types);
    RegisterFieldTypes(types);
    RegisterColdTypes(types);
    RegisterBuildingTypes(types);
    RegisterSnowTypes(types);
    RegisterQuestsTypes(types);
    RegisterUpgradesTypes(types);
    RegisterExplosivesTypes(types);
    RegisterRandomItemsTypes(types);
    RegisterCollectionTypes(types);
    RegisterTravelTypes(types);
    RegisterMoviesTypes(types);
    RegisterConverterTypes(types);
    RegisterFlowTypes(types);
    RegisterDebugTypes(types);
}

} // namespace

// Neither RegisterTypes nor GameEntry::Initialize is called here, so making the description has no
// effect on the program's state.
Game MakeGame() {
    return {
        .version = BORVALE_VERSION,
        .registerTypes = RegisterTypes,
        .beforeFirstScene = GameEntry::Initialize,
        .firstScene = "Entry",
    };
}

} // namespace Borvale
