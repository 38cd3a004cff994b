/*
 * Keeps one timer view per boost id and refreshes the views from the save entries. A view is made
 * the first time its boost turns up, hidden by HideView when the boost ends, and shown again from
 * the map if the boost returns.
 */
#include "borvale/upgrades/InstantUpgradeCanvas.h"

#include "borvale/upgrades/InstantUpgradeTypeBase.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "venmora/common/TextUtility.h"

namespace Borvale {

void BuffTimeViewBase::Initialize(const InstantUpgradeTypeBase& type) const {
    iconImage->sprite = type.icon;
}

void BuffTimeViewBase::UpdateTimeText(float remainTime) const {
    remainTimeText->SetText(TextUtility::ToTimeStringMS(remainTime));
}

void InstantUpgradeCanvas::Initialize(Lookup lookup, const InstantUpgradeSaveData& instantUpgradeSaveData) {
    // Must be stored before UpdateView, since CreateView makes nothing without it.
    fncGetInstantUpgradeType = std::move(lookup);
    UpdateView(instantUpgradeSaveData);
}

BuffTimeViewBase* InstantUpgradeCanvas::CreateView(const InstantUpgradeSaveData::InstantUpgradeSaveDataEntry& entry) {
    const InstantUpgradeTypeBase* type = fncGetInstantUpgradeType ? fncGetInstantUpgradeType(entry.id) : nullptr;
    if (!type) return nullptr;
    BuffTimeViewBase& view = Instantiate(buffTimeViewBase, &*buffTimeViewParent);
    view.Initialize(*type);
    buffViews[entry.id] = view;
    return &view;
}

void InstantUpgradeCanvas::HideView(const std::string& typeID) const {
    if (const auto found = buffViews.find(typeID); found != buffViews.end())
        found->second->gameObject->SetActive(false);
}

// Only shows and refreshes. A view whose entry has left the save stays visible until HideView is
// called for it.
void InstantUpgradeCanvas::UpdateView(const InstantUpgradeSaveData& instantUpgradeSaveData) {
    for (const auto& entry : instantUpgradeSaveData.appliedUpgrades) {
        const auto found = buffViews.find(entry.id);
        const BuffTimeViewBase* view = found == buffViews.end() ? CreateView(entry) : found->second.Get();
        // An entry whose boost is unknown gets no view, and is tried again at the next update.
        if (!view) continue;
        view->gameObject->SetActive(true);
        view->UpdateTimeText(entry.remainTime);
    }
}

} // namespace Borvale
