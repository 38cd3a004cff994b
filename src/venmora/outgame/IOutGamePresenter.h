#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Core {
struct CoreSettingsInstance;
}

namespace Venmora::OutGame {

// Presents a part of the player's lasting state. The OutGameUtility makes one of every registered class.
class IOutGamePresenter {
public:
    virtual ~IOutGamePresenter() = default;

    virtual void Initialize(const CoreSettingsInstance& settingsInstance) = 0;

    REFLECT(IOutGamePresenter, ())
};

} // namespace Venmora::OutGame
