#pragma once

#include "engine/scene/Asset.h"
#include "venmora/core/IUtilityPresenter.h"
#include "venmora/window/AWindow.h"

#include <optional>
#include <vector>

namespace Venmora::Window {

class CommonWindowCanvas;
class CommonWindowSettings;

// Opens and closes modal windows by their class. Each is made on first use and then outlives every scene, so whatever
// listens to its buttons should subscribe with an owner. A window takes no press until it has finished appearing: one
// that begins earlier falls to the grey-out behind it, and clicks nothing even when it lifts over a button.
class CommonWindowUtility : public IUtilityPresenter {
public:
    Task<> SetupAsync(CoreSettingsInstance& settingsInstance) override;

    // The shown window, for the caller to fill; null when the settings list none of exactly that class.
    template <std::derived_from<AWindow> T>
    T* OpenWindow() {
        return static_cast<T*>(Open(typeid(T)));
    }

    // Hides it, after its hiding animation if it has one. The one grey-out goes with it, whatever else is open.
    template <std::derived_from<AWindow> T>
    void CloseWindow() {
        Close(typeid(T));
    }

    Asset<CommonWindowSettings> commonWindowSettings;

    REFLECT(CommonWindowUtility, IUtilityPresenter, commonWindowSettings)

private:
    std::optional<size_t> WindowNumber(const std::type_info& kind) const;
    AWindow* Open(const std::type_info& kind);
    void Close(const std::type_info& kind) const;
    void SetShown(const AWindow& window, bool isShown) const;
    Routine HideAfter(Routine animation, Ref<AWindow> window) const;
    static Routine TakePressesOnceAppeared(Ref<AWindow> window);

    std::vector<Ref<AWindow>> windowInstances;
    std::vector<TaskHandle> appearances; // of the windows in the same places
    Ref<CommonWindowCanvas> commonWindowCanvasInstance;
};

} // namespace Venmora::Window
