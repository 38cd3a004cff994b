/*
 * Reaches the shared asset through the Singleton on each call and keeps no copy.
 */
#include "venmora/ecs/resources/ResourcesData.h"

#include "venmora/ecs/resources/Singleton.h"

namespace Venmora::ECS {

const ResourcesData& Resources() {
    return *Singleton::instance().resourceData;
}

const EaseDefinition& Ease() {
    return Resources().easeDefinition;
}

} // namespace Venmora::ECS
