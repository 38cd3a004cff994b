#pragma once

#include "engine/base/Task.h"
#include "engine/scene/Assets.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common {

// Loads a built-in resource as a step of a task. Empty when it is missing or no T.
template <class T>
Task<Asset<T>> LoadResourceAsync(std::string name) {
    co_return Assets::LoadResource<T>(name);
}

} // namespace Venmora::Common
