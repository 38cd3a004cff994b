#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Cuts what is below its object to the object's rectangle, for the eye and for the finger.
class Mask final : public Component {};

} // namespace Engine
