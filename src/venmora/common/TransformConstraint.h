#pragma once

#include "engine/scene/Transform.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common {

// Pins its object at an offset from the parent it starts under, and to a rotation, however that parent turns.
class TransformConstraint : public Component {
public:
    bool position = false;
    Vector3 localPosition; // along the world's axes
    bool rotation = false;
    Quaternion worldRotation;

    REFLECT(TransformConstraint, Component, position, localPosition, rotation, worldRotation)

private:
    void Start() override { parent = transform->Parent(); }

    void Update() override {
        if (position && parent) transform->SetPosition(parent->Position() + localPosition);
        if (rotation) transform->SetRotation(worldRotation);
    }

    Ref<Transform> parent;
};

} // namespace Venmora::Common
