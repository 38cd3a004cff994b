#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common {

// Leaves it active, with its animators and particles at their start.
inline void Reactivate(GameObject& object) {
    object.SetActive(false);
    object.SetActive(true);
}

// They are deactivated first, so that their colliders and their places in a layout go at once.
inline void DestroyChildren(const Transform& parent) {
    for (const auto& child : parent.gameObject->Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

// That component in a copy of its object, which becomes the parent's last child.
template <std::derived_from<Component> T>
T& InstantiatePattern(const T& pattern, Transform* parent) {
    return Instantiate(*pattern.gameObject, parent).template RequireComponent<T>();
}

} // namespace Venmora::Common
