#pragma once

#include "venmora/debugger/AGameDebugger.h"
#include "venmora/debugger/AGameStatusViewer.h"

namespace Venmora::Debugger {

// One row of the status panel.
class GameStatusElementRoot : public Component {
public:
    Ref<Text> titleText;
    Ref<Text> valueText;

    REFLECT(GameStatusElementRoot, Component, titleText, valueText)
};

// Shows a row for each registered status viewer that suits the scene.
class GameStatusUI : public AGameDebugger {
public:
    void Initialize(CoreSettingsInstance& settingsInstance) override;

    Ref<GameStatusElementRoot> gameStatusElementRootPrefab;
    Ref<Transform> contentRoot;

    REFLECT(GameStatusUI, AGameDebugger, gameStatusElementRootPrefab, contentRoot)

private:
    void OnInitializedPresenter(AScenePresenter& presenter) const;

    std::vector<std::pair<std::unique_ptr<AGameStatusViewer>, Ref<GameStatusElementRoot>>> gameStatusElementRoots;
};

} // namespace Venmora::Debugger
