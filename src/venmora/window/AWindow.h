#pragma once

#include "engine/scene/Component.h"
#include "venmora/window/WindowParts.h"

namespace Venmora::Window {

// Base of the modal windows that the CommonWindowUtility opens.
class AWindow : public Component {
public:
    REFLECT(AWindow, Component)

protected:
    AWindow() = default;
};

// A window of three interchangeable parts, which whoever opens it fills.
template <std::derived_from<AWindowHeader> Header, std::derived_from<AWindowContent> Content,
          std::derived_from<AWindowFooter> Footer>
class AWindowOf : public AWindow {
public:
    Header headerRoot;
    Content contentRoot;
    Footer footerRoot;

    REFLECT(AWindowOf, AWindow, headerRoot, contentRoot, footerRoot)

protected:
    AWindowOf() = default;
};

// A window that animates before it is hidden.
class IWindowHidingAnimatable {
public:
    virtual ~IWindowHidingAnimatable() = default;

    virtual Routine HideIE() = 0;
};

} // namespace Venmora::Window
