#pragma once

#include "engine/scene/Transform.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

// The needle of the quest panel's compass. It turns against the bearing, so it is meant to be seen from below.
class QuestArrowRenderer : public Component {
public:
    Ref<Transform> rotateTransform;
    float rotateOffset = 0; // degrees
    // It stands still while either is empty.
    Ref<Transform> target;
    Ref<Transform> playerTransform;

    REFLECT(QuestArrowRenderer, Component, rotateTransform, rotateOffset, target, playerTransform)

private:
    void Update() override {
        if (!playerTransform || !target) return;
        const Vector3 way = target->Position() - playerTransform->Position();
        rotateTransform->SetLocalRotation(Euler({0, rotateOffset - glm::degrees(std::atan2(way.x, way.z)), 0}));
    }
};

} // namespace Borvale
