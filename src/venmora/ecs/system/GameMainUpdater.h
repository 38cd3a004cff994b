#pragma once

#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

#include <memory>

namespace Venmora::ECS {

class MasterSystem;

// Drives a MasterSystem from the engine's frame, on scaled time, for as long as it is enabled.
class GameMainUpdater : public Component {
public:
    // Public, so that a scene can step the systems by hand while this is disabled.
    void Update() override;

    std::shared_ptr<MasterSystem> masterSystem; // nothing runs without one

private:
    void FixedUpdate() override;
    void LateUpdate() override;
};

} // namespace Venmora::ECS
