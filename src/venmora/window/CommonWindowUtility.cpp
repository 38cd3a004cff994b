#include "venmora/window/CommonWindowUtility.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "venmora/window/CommonWindowCanvas.h"
#include "venmora/window/CommonWindowSettings.h"

namespace Venmora::Window {
namespace {

// However its animator goes, and even on scaled time in a paused game, a window takes the finger after this long.
constexpr float LongestAppearance = 2;

} // namespace

Task<> CommonWindowUtility::SetupAsync(CoreSettingsInstance&) {
    if (commonWindowCanvasInstance) commonWindowCanvasInstance->gameObject->Destroy();
    windowInstances.assign(commonWindowSettings->implementedWindows.size(), nullptr);
    appearances.assign(windowInstances.size(), {});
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
    if (!window) {
        window = Instantiate(commonWindowSettings->implementedWindows[*number],
                             commonWindowCanvasInstance->safeAreaParent->transform);
        if (!window->gameObject->GetComponent<CanvasGroup>()) window->gameObject->AddComponent<CanvasGroup>();
    }
    // This ends a hiding animation, which would otherwise hide the window again, or wait for ever in a paused game.
    if (dynamic_cast<IWindowHidingAnimatable*>(window.Get())) window->gameObject->SetActive(false);
    SetShown(*window, true);
    appearances[*number].Stop();
    appearances[*number] = window->StartRoutine(TakePressesOnceAppeared(window));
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

// A window has appeared when the animator on its own object has played the state that it opened in to the end, or has
// left it; one without an animator, at once.
Routine CommonWindowUtility::TakePressesOnceAppeared(Ref<AWindow> window) {
    const Ref<CanvasGroup> group = window->gameObject->RequireComponent<CanvasGroup>();
    group->blocksPointer = false;
    const Ref<Animator> animator = window->gameObject->GetComponent<Animator>();
    const float latest = Time::UnscaledElapsed() + LongestAppearance;
    const auto isAppearing = [&](AnimatorName opening) {
        const AnimatorStateInfo state = animator->CurrentState();
        return state.name == opening && state.normalizedTime < 1 && Time::UnscaledElapsed() < latest;
    };
    if (animator && animator->controller) {
        // It has no state until its first step.
        while (isAppearing(AnimatorName())) co_await NextFrame();
        const AnimatorName opening = animator->CurrentState().name;
        while (isAppearing(opening)) co_await NextFrame();
    }
    group->blocksPointer = true;
}

} // namespace Venmora::Window
