#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Task.h"
#include "engine/scene/Asset.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::ECS {

class ResourcesData;

// What the entity runtime keeps from one scene to the next.
class Singleton {
public:
    static constexpr const char* ResourceDataPath = "ResourcesData";

    // The first call fixes the frame rate, numbers the components and loads the shared resources. Others do nothing.
    static Task<> InitAsync();
    // Throws before the first InitAsync.
    static Singleton& instance();

    Asset<ResourcesData> resourceData;           // empty when the asset is missing
    Ref<Borvale::SettingsDataInstance> settings; // empty outside the scene that published it
};

} // namespace Venmora::ECS
