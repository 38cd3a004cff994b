#pragma once

#include "engine/platform/InputEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

// One line that the player types. A click starts the typing; Enter or a press elsewhere ends it.
class InputField final : public Selectable {
public:
    enum class Content { Any, Integer, Password };

    const std::string& GetText() const { return text; }
    // A change raises onValueChanged, as typing does.
    void SetText(std::string value);

    void OnPointerClick(const Pointer& pointer) override;

    Ref<Text> label;
    Ref<GameObject> placeholder; // optional: active while it is empty and idle
    Content content = Content::Any;

    Event<const std::string&> onValueChanged;

    REFLECT(InputField, Selectable, text, label, placeholder, content)

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetFocused(bool value);
    void Type(const std::string& typed);
    void Press(EditKey key);
    void ShowText();

    std::string text;
    bool isFocused = false;
};

} // namespace Engine
