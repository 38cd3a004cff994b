#pragma once

#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Text;
}

namespace Venmora::Common {

// Sizes its object's rectangle to the text on it, whenever it is enabled.
class TextPreferredSizeAdjuster : public Component {
public:
    bool updatable = false;  // and every frame
    bool nonUpdateY = false; // the height stays

    REFLECT(TextPreferredSizeAdjuster, Component, updatable, nonUpdateY)

private:
    void Awake() override;
    void OnEnable() override { Fit(); }
    void Update() override;
    void Fit() const;

    Ref<Text> textLabel;
};

} // namespace Venmora::Common
