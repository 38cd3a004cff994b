#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Venmora {

// Keeps its object's rectangle clear of a phone's notch. It acts by itself only on an iPhone.
class SafeAreaFixer : public Component {
public:
    // Takes the screen's present safe area.
    void ReferenceSafeAreaRect();
    // Anchors the rectangle to the area that was taken.
    void FixToSafeArea() const;

    Rect safeAreaRect; // in screen points

private:
    void Awake() override;
};

} // namespace Venmora
