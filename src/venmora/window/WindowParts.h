/*
 * Small structs of references that AWindowOf joins, one header, one content and one footer, into a
 * window class. The three bases hold no data; they let the constraints of AWindowOf refuse a part
 * in the wrong slot.
 */
#pragma once

// The headers, contents and footers that windows are put together from.

#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Venmora::Window {

struct AWindowHeader {
    REFLECT(AWindowHeader, ())
};

struct AWindowContent {
    REFLECT(AWindowContent, ())
};

struct AWindowFooter {
    REFLECT(AWindowFooter, ())
};

// For a window without a header, since AWindowOf needs a type in each slot.
struct Header_Empty : AWindowHeader {};

struct Header_Simple : AWindowHeader {
    Ref<Text> titleText;

    REFLECT(Header_Simple, AWindowHeader, titleText)
};

struct Content_Empty : AWindowContent {};

struct Content_OneMessage : AWindowContent {
    Ref<Text> contentText;

    REFLECT(Content_OneMessage, AWindowContent, contentText)
};

struct Content_ErrorMessage : AWindowContent {
    Ref<Text> descriptionText;
    // The copy button takes this text alone, without the description.
    Ref<Text> contentText;
    Ref<Button> clipBoardCopyButton;
    // Hidden when the window becomes active, shown after a copy.
    Ref<Text> copySuccessText;

    REFLECT(Content_ErrorMessage, AWindowContent, descriptionText, contentText, clipBoardCopyButton, copySuccessText)
};

struct Footer_Empty : AWindowFooter {};

struct Footer_OKButton : AWindowFooter {
    Ref<Button> button;
    Ref<Text> buttonText;

    REFLECT(Footer_OKButton, AWindowFooter, button, buttonText)
};

} // namespace Venmora::Window
