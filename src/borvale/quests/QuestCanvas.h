#pragma once

#include "borvale/quests/PlayerTalkPanel.h"
#include "engine/scene/Template.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Engine {
class Sprite;
}

namespace Borvale {

class ConstructRemainCurrencyPanel;

// The panel that shows the current quest, with one sub-panel and the cost list below it. It is also the way to the talk
// panel, which sits outside it so that it can speak while the canvases are hidden.
class QuestCanvas : public AGameCanvas {
public:
    struct QuestUIData {
        Asset<Sprite> icon;
        std::string title;
        int currentCount = 0;
        int maxCount = 0;
        float delayShow = 0;
        std::function<void()> onClicked;
    };

    enum class SubPanelType { None, LocationButton, RenderTexture };

    // Replaces a show that is still waiting. Its onClicked joins those of earlier shows until the next ClearUI.
    void ShowUI(const QuestUIData& data);
    // Unless it is immediate, only the bar and the count change, over a moment.
    void UpdateUI(const QuestUIData& data, bool immediately);
    // Celebrates and leaves.
    void ClearUI(const QuestUIData& data);
    void HideUI() const;
    void ChangeSubPanel(SubPanelType subPanelType) const;

    // Puts a copy of the template before the sub-panel's camera in place of what was there. Null without such a place.
    template <class T>
    T* SetRenderTarget(const Template<T>& source, const Vector3& localPosition) const {
        if (!renderTargetParentInstance) return nullptr;
        ClearRenderTarget();
        T& instance = Instantiate(source, renderTargetParentInstance->transform);
        instance.transform->SetLocalPosition(localPosition);
        return &instance;
    }

    void ShowPlayerTalkPanel(PlayerTalkPanel::ShowMode showMode, std::function<void()> cbHidden,
                             const std::string& text) const;
    // The same, but it cannot be closed before it has been read, and the routine lasts until it has gone.
    Routine ShowPlayerTalkPanelIE(PlayerTalkPanel::ShowMode showMode, std::function<void()> cbHidden,
                                  std::string text) const;

    Ref<Animator> questPanelAnimator;
    Ref<Picture> icon;
    Ref<Text> titleText;
    Ref<Picture> fillBar;
    Ref<Text> countText;
    Ref<Button> locationButton;
    Ref<Picture> renderTexture;
    Ref<GameObject> renderTargetParentInstance;
    Ref<PlayerTalkPanel> playerTalkPanel;
    Ref<ConstructRemainCurrencyPanel> constructRemainCurrencyPanel;

    REFLECT(QuestCanvas, AGameCanvas, questPanelAnimator, icon, titleText, fillBar, countText, locationButton,
            renderTexture, renderTargetParentInstance, playerTalkPanel, constructRemainCurrencyPanel)

private:
    Routine ShowAfterDelay(QuestUIData data);
    void Fill(const QuestUIData& data) const;
    void ClearRenderTarget() const;

    TaskHandle corDelayShow;
    TaskHandle corLerpFillBar;
    TaskHandle corLerpCountText;
};

} // namespace Borvale
