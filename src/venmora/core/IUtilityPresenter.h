#pragma once

#include "engine/base/Task.h"
#include "engine/base/Tracked.h"
#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Core {

struct CoreSettingsInstance;

// A service that is listed in the core settings and lives for the whole run. A scene presenter gets one by listing a
// Ref field of its class.
class IUtilityPresenter : public Tracked {
public:
    // Awaited at start-up, and again whenever a scene presenter asks for it.
    virtual Task<> SetupAsync(CoreSettingsInstance& settingsInstance) = 0;
    virtual bool isInitialized() const { return _isInitialized; }

    REFLECT(IUtilityPresenter, ())

protected:
    bool _isInitialized = false;
};

} // namespace Venmora::Core
