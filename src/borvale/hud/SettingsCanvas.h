#pragma once

#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Engine {
class Button;
class Toggle;
} // namespace Engine

namespace Borvale {

// The settings panel and the button that opens it.
class SettingsCanvas : public AGameCanvas {
public:
    Ref<Animator> panelAnimator; // on the panel; reports the ends of its states "Show" and "Hide"
    Ref<Button> openButton;
    Ref<Text> versionText;
    Ref<Button> closeButton;
    Ref<Slider> slider_bgm;
    Ref<Slider> slider_sound;
    Ref<Toggle> toggle_vibration; // its object has an animator with the bool "IsOn"

    REFLECT(SettingsCanvas, AGameCanvas, panelAnimator, openButton, versionText, closeButton, slider_bgm, slider_sound,
            toggle_vibration)
};

} // namespace Borvale
