#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Borvale {

// What a distance marker shows of the thing it points at.
class ILocateViewTargetable {
public:
    virtual ~ILocateViewTargetable() = default;

    virtual Asset<Engine::Sprite> Sprite() const = 0;
    virtual Color BgColor() const = 0;
};

} // namespace Borvale
