/*
 * Lists each light with the current Graphics while it is enabled, the latest at the back.
 */
#include "engine/render/Light.h"

#include "engine/render/Graphics.h"

namespace Engine {

void Light::OnEnable() {
    Graphics::Current().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Graphics::Current().lights, this);
}

} // namespace Engine
