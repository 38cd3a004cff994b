#include "venmora/window/CommonWindowUtility.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "venmora/window/CommonWindowCanvas.h"
#include "venmora/window/CommonWindowSettings.h"

namespace Venmora::Window {

Task<> CommonWindowUtility::SetupAsync(CoreSettingsInstance&) {
    if (commonWindowCanvasInstance) commonWindowCanvasInstance->gameObject->Destroy();
    windowInstances.assign(commonWindowSettings->implementedWindows.size(), nullptr);
    commonWindowCanvasInstance = Instantiate(commonWindowSettings->commonWindowCanvasPrefab);
    commonWindowCanvasInstance->grayoutImage->gameObject->SetActive(false);
    Scenes::KeepAcrossLoads(*commonWindowCanvasInstance->gameObject);
    _isInitialized = true;
    co_return;
}

std::optional<size_t> CommonWindowUtility::WindowNumber(const std::type_info& kind) const {
    for (size_t number = 0; number < windowInstances.size(); ++number) {
        const AWindow& original = *commonWindowSettings->implementedWindows.at(number);
        if (typeid(original) == kind) return number;
    }
    return std::nullopt;
}

AWindow* CommonWindowUtility::Open(const std::type_info& kind) {
    const std::optional<size_t> number = WindowNumber(kind);
    if (!number) return nullptr;
    Ref<AWindow>& window = windowInstances[*number];
    if (!window)
        window = Instantiate(commonWindowSettings->implementedWindows[*number],
                             commonWindowCanvasInstance->safeAreaParent->transform);
    // This ends a hiding animation, which would otherwise hide the window again, or wait for ever in a paused game.
    if (dynamic_cast<IWindowHidingAnimatable*>(window.Get())) window->gameObject->SetActive(false);
    SetShown(*window, true);
    return window.Get();
}

void CommonWindowUtility::Close(const std::type_info& kind) const {
    const std::optional<size_t> number = WindowNumber(kind);
    AWindow* window = number ? windowInstances[*number].Get() : nullptr;
    if (!window) return;
    auto* animatable = dynamic_cast<IWindowHidingAnimatable*>(window);
    if (animatable && window->gameObject->IsActiveInHierarchy())
        window->StartRoutine(HideAfter(animatable->HideIE(), window));
    else
        SetShown(*window, false);
}

void CommonWindowUtility::SetShown(const AWindow& window, bool isShown) const {
    window.gameObject->SetActive(isShown);
    commonWindowCanvasInstance->grayoutImage->gameObject->SetActive(isShown);
}

Routine CommonWindowUtility::HideAfter(Routine animation, Ref<AWindow> window) const {
    co_await animation;
    SetShown(*window, false);
}

} // namespace Venmora::Window
