#pragma once

#include "engine/scene/Template.h"
#include "venmora/debugger/AGameDebugger.h"
#include "venmora/debugger/IDebugCommand.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Venmora::Debugger {

class DebugMenuButton;
class DebugMenuIntegerField;
class DebugMenuToggle;

// The debug menu: one widget for each registered command that suits the scene.
class DebugCommandUI : public AGameDebugger {
public:
    void Initialize(CoreSettingsInstance& settingsInstance) override;

    Ref<ScrollView> debugCommandMenuScrollView;
    Ref<Transform> debugButtonsRoot;
    Template<DebugMenuButton> debugMenuButtonPrefab;
    Template<DebugMenuToggle> debugMenuTogglePrefab;
    Template<DebugMenuIntegerField> debugMenuIntegerFieldPrefab;

    REFLECT(DebugCommandUI, AGameDebugger, debugCommandMenuScrollView, debugButtonsRoot, debugMenuButtonPrefab,
            debugMenuTogglePrefab, debugMenuIntegerFieldPrefab)

private:
    // Null for a kind of command that has none.
    GameObject* MakeWidget(IDebugCommand& command);
    void OnInitializedPresenter(AScenePresenter& presenter);

    Ref<AScenePresenter> currentPresenter;
    Asset<SaveData> saveData;
    std::vector<std::pair<std::unique_ptr<IDebugCommand>, Ref<GameObject>>> modelViews;
};

} // namespace Venmora::Debugger
