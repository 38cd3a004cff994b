/*
 * Replaces the gesture model at setup and again whenever a presenter is disposed.
 */
#include "venmora/core/touch/TouchUtility.h"

#include "venmora/core/CoreSettingsInstance.h"

namespace Venmora::Core {

Task<> TouchUtility::SetupAsync(CoreSettingsInstance& settingsInstance) {
    // A repeated setup must not subscribe a second time.
    if (!_isInitialized)
        settingsInstance.presenterEvents.onDisposedPresenter.Subscribe(this, &TouchUtility::InitializeModel);
    InitializeModel();
    _isInitialized = true;
    co_return;
}

} // namespace Venmora::Core
