#pragma once

#include "engine/platform/Analytics.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

// Starts the analytics service with its scene.
class AnalyticsInitializer : public Component {
public:
    // For a platform that first asks the player's leave to track.
    static void OnRequestTrackTransparencyFinished(int /*status*/) { Analytics::Initialize(); }

private:
    void Start() override {
        Analytics::Initialize();
        Analytics::SendEvent("Game started");
    }
};

} // namespace Borvale
