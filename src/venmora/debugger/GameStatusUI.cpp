/*
 * Copies a pattern row for each registered viewer, then lets every viewer try each newly
 * initialized presenter and hides the rows of those that decline.
 */
#include "venmora/debugger/GameStatusUI.h"

#include "engine/scene/GameObject.h"

namespace Venmora::Debugger {

void GameStatusUI::Initialize(CoreSettingsInstance& settingsInstance) {
    settingsInstance.presenterEvents.onInitializedPresenter.Subscribe(this, &GameStatusUI::OnInitializedPresenter);
    GameObject& pattern = *gameStatusElementRootPrefab->gameObject;
    for (auto& viewer : MakeOneOfEach<AGameStatusViewer>()) {
        auto& row = Instantiate(pattern, contentRoot.Get()).RequireComponent<GameStatusElementRoot>();
        row.titleText->SetText(viewer->viewName());
        row.valueText->SetText({});
        gameStatusElementRoots.emplace_back(std::move(viewer), row);
    }
    // The pattern is hidden once the copies are made, so that it does not show as a row itself.
    pattern.SetActive(false);
}

void GameStatusUI::OnInitializedPresenter(AScenePresenter& presenter) const {
    for (const auto& [viewer, row] : gameStatusElementRoots)
        row->gameObject->SetActive(viewer->SetSubscribe(*row->valueText, presenter));
}

} // namespace Venmora::Debugger
