#pragma once

#include "venmora/window/AWindow.h"

namespace Venmora::Window {

// A title, a message and a button.
class CommonMessageWindow : public AWindowOf<Header_Simple, Content_OneMessage, Footer_OKButton> {};

// Shows an error, whose text the player can copy to report it.
class ErrorOccuringWindow : public AWindowOf<Header_Simple, Content_ErrorMessage, Footer_OKButton> {
public:
    void CopyToClipboard() const;

private:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Venmora::Window
