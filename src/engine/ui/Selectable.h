#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// The tint of a control in each of its states.
struct ColorBlock {
    // Times the multiplier; black for a value that is no state.
    Color Of(SelectionState state) const;

    Color normal;
    Color highlighted;
    Color pressed{0.86f, 0.86f, 0.9f};
    Color selected;
    Color disabled{0.92f, 0.95f, 1};
    float multiplier = 1;
    float fadeDuration = 0.08f;

    REFLECT(ColorBlock, (), normal, highlighted, pressed, selected, disabled, multiplier, fadeDuration)
};

// Base of the controls: it follows the fingers on it, and shows its state by a tint and by sinking in a little.
class Selectable : public Component, public IPressHandler {
public:
    // A control that is disabled as a component takes no press either, but keeps its normal look.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    SelectionState State() const;
    // The scale at which its tree is drawn; the transform is left to animations.
    float DrawnScale() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    Ref<Graphic> targetGraphic; // the one on its own object unless told otherwise
    ColorBlock colors;
    bool greyWhenDisabled = true;
    float pressedScale = 1;

    Event<> onPress;
    Event<> onRelease;

    REFLECT(Selectable, Component, interactable, targetGraphic, colors, greyWhenDisabled, pressedScale)

protected:
    // Called at every change of state.
    virtual void DoStateTransition(SelectionState state, bool instant);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { ShowState(); }

private:
    void ShowState();

    bool interactable = true;
    int fingerCount = 0;
    SelectionState shownState = SelectionState::Normal;
    float scaleAtChange = 1;
    float changeTime = 0;
};

} // namespace Engine
