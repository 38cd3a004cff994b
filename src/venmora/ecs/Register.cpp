/*
 * Adds the entity framework's scene components, data components, groups and contact adapters to
 * the type registry, from which ECSDefinition later takes its numbering.
 */
#include "venmora/ecs/Register.h"

#include "engine/scene/Register.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/glue/AnimationEventHandler.h"
#include "venmora/ecs/glue/ColliderHandlers.h"
#include "venmora/ecs/glue/FadeLayer.h"
#include "venmora/ecs/hub/GameStat.h"
#include "venmora/ecs/presets/LifeTimeComponent.h"
#include "venmora/ecs/presets/SpawnSoundComponent.h"
#include "venmora/ecs/resources/ResourcesData.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ecs/system/GameMainUpdater.h"

namespace Venmora {

// Must run before the first use of ECSDefinition, which builds its tables once: a component or
// group class registered later would have no number, and asking for it would fail.
void RegisterECSTypes(TypeRegistry& types) {
    types.Add<EntityComponent, GameStat, AGameCanvas, Canvases, GameMainUpdater>();
    types.Add<ResourcesData, MissionImplementations>();
    types.Add<LifeTimeComponent, LifeTimeGroup, SpawnSoundComponent, SoundPlayerGroup>();
    types.Add<TriggerEnterHandler, TriggerExitHandler, TriggerStayHandler>();
    types.Add<CollisionEnterHandler, CollisionExitHandler, CollisionStayHandler, AnimationEventHandler, FadeLayer>();
}

} // namespace Venmora
