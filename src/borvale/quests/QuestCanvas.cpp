/*
 * Drives the quest panel through its animator and three restartable routines: one for the delayed
 * show, one for the bar and one for the count. ShowUI waits, then fills in all the fields and
 * raises the panel, while UpdateUI either writes them at once or lets bar and count run to their
 * new values. Talks are handed to the talk panel, with Init called before its show.
 */
#include "borvale/quests/QuestCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/base/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/common/CoroutineUtility.h"
#include "venmora/common/LerpUtility.h"

#include <fmt/format.h>

namespace Borvale {
namespace {

using CoroutineUtility::RestartCoroutine;

constexpr AnimatorName show_parameter = "boo_show";
constexpr AnimatorName completed_paramater = "tri_completed";
constexpr const char* CountSeparator = "/";
constexpr float CountSeconds = 0.33f;
constexpr float ReadingSeconds = 1;

float FillOf(const QuestCanvas::QuestUIData& data) {
    // A quest without a goal count gets a full bar instead of a division by zero; 3 of 4 gives
    // 0.75.
    return data.maxCount > 0 ? static_cast<float>(data.currentCount) / static_cast<float>(data.maxCount) : 1;
}

} // namespace

void QuestCanvas::ShowUI(const QuestUIData& data) {
    corDelayShow = RestartCoroutine(*this, ShowAfterDelay(data), corDelayShow);
}

void QuestCanvas::UpdateUI(const QuestUIData& data, bool immediately) {
    if (immediately) {
        // Both routines are stopped first, or they would go on writing over the values that Fill
        // sets.
        corLerpFillBar.Stop();
        corLerpCountText.Stop();
        Fill(data);
        return;
    }
    corLerpFillBar =
        RestartCoroutine(*this, LerpUtility::LerpFillBar(fillBar, FillOf(data), CountSeconds), corLerpFillBar);
    corLerpCountText = RestartCoroutine(
        *this, LerpUtility::LerpIntText(countText, data.currentCount, data.maxCount, CountSeparator, CountSeconds),
        corLerpCountText);
}

void QuestCanvas::ClearUI(const QuestUIData& data) {
    UpdateUI(data, false);
    // ShowAfterDelay adds a handler without removing old ones, so the finished quest's handler has
    // to go here.
    locationButton->onClick.Clear();
    questPanelAnimator->SetTrigger(completed_paramater);
    HideUI();
}

void QuestCanvas::HideUI() const {
    questPanelAnimator->SetBool(show_parameter, false);
}

void QuestCanvas::ChangeSubPanel(SubPanelType subPanelType) const {
    // With None, neither comparison holds and both sub-panels are switched off.
    locationButton->gameObject->SetActive(subPanelType == SubPanelType::LocationButton);
    renderTexture->gameObject->SetActive(subPanelType == SubPanelType::RenderTexture);
}

void QuestCanvas::ShowPlayerTalkPanel(PlayerTalkPanel::ShowMode showMode, std::function<void()> cbHidden,
                                      const std::string& text) const {
    playerTalkPanel->Init(std::move(cbHidden));
    playerTalkPanel->Show(showMode, text);
}

Routine QuestCanvas::ShowPlayerTalkPanelIE(PlayerTalkPanel::ShowMode showMode, std::function<void()> cbHidden,
                                           std::string text) const {
    playerTalkPanel->Init(std::move(cbHidden));
    // This ends as soon as the panel can be closed. The loop after it lasts until the hide
    // animation is over and the panel has deactivated its object.
    co_await playerTalkPanel->ShowIE(showMode, std::move(text), ReadingSeconds);
    while (playerTalkPanel->gameObject->IsActiveSelf()) co_await NextFrame();
}

// Takes the data by value, because the caller's copy may be gone when the delay is over.
Routine QuestCanvas::ShowAfterDelay(QuestUIData data) {
    co_await WaitSeconds(data.delayShow);
    locationButton->SetEnabled(data.onClicked != nullptr);
    if (data.onClicked) locationButton->onClick.Subscribe(data.onClicked);
    // Filled before the panel is raised, so that it does not appear with the previous quest's
    // text.
    Fill(data);
    questPanelAnimator->SetBool(show_parameter, true);
}

void QuestCanvas::Fill(const QuestUIData& data) const {
    icon->sprite = data.icon;
    titleText->SetText(data.title);
    countText->SetText(fmt::format("{}{}{}", data.currentCount, CountSeparator, data.maxCount));
    fillBar->fillAmount = FillOf(data);
}

void QuestCanvas::ClearRenderTarget() const {
    // Children that are inactive themselves are kept.
    for (const auto& child : renderTargetParentInstance->Children())
        if (child->IsActiveSelf()) child->Destroy();
}

} // namespace Borvale
