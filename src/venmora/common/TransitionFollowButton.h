#pragma once

#include "engine/ui/Button.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Picture;
class Text;
} // namespace Engine

namespace Venmora::Common {

// A button whose tint spreads to further images and texts.
class TransitionFollowButton : public Button {
public:
    std::vector<Ref<Picture>> followImages;
    std::vector<Ref<Text>> followTmps;

    REFLECT(TransitionFollowButton, Button, followImages, followTmps)

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

} // namespace Venmora::Common
