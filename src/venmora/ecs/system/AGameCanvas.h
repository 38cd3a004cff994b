#pragma once

#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::ECS {

// Base of every canvas that a system can own.
class AGameCanvas : public Component {
public:
    REFLECT(AGameCanvas, Component)
};

} // namespace Venmora::ECS
