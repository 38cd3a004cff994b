/*
 * Connects the error window's copy button to the clipboard and confirms a copy on screen.
 */
#include "venmora/window/CommonWindows.h"

#include "engine/platform/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Venmora::Window {

void ErrorOccuringWindow::CopyToClipboard() const {
    Clipboard::SetText(contentRoot.contentText->GetText());
    contentRoot.copySuccessText->gameObject->SetActive(true);
}

void ErrorOccuringWindow::Awake() {
    contentRoot.clipBoardCopyButton->onClick.Subscribe(this, &ErrorOccuringWindow::CopyToClipboard);
}

// The same window is shown again after a close, so the confirmation of an earlier copy has to go.
void ErrorOccuringWindow::OnEnable() {
    contentRoot.copySuccessText->gameObject->SetActive(false);
}

} // namespace Venmora::Window
