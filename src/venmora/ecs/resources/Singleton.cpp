/*
 * Holds the one instance in Statics as an optional, which is filled as soon as initialisation
 * begins.
 */
#include "venmora/ecs/resources/Singleton.h"

#include "engine/base/Time.h"
#include "venmora/common/ResourceRequestExtenion.h"
#include "venmora/ecs/entity/ECSDefinition.h"
#include "venmora/ecs/resources/ResourcesData.h"

namespace Venmora::ECS {

constexpr int FramesPerSecond = 60;

Task<> Singleton::InitAsync() {
    auto& singleton = Statics::Get<std::optional<Singleton>>();
    if (singleton) co_return;
    Time::SetTargetFrameRate(FramesPerSecond);
    // Filled before the load is awaited, so a call made meanwhile returns early instead of loading
    // twice; resourceData stays empty until the load ends.
    singleton.emplace();
    ECSDefinition::Init();
    singleton->resourceData = co_await LoadResourceAsync<ResourcesData>(ResourceDataPath);
}

Singleton& Singleton::instance() {
    auto& singleton = Statics::Get<std::optional<Singleton>>();
    if (!singleton) FailEmpty(IdOf<Singleton>());
    return *singleton;
}

} // namespace Venmora::ECS
