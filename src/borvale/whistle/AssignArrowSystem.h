#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

class AssignArrow;

// Puts an arrow above a target on request, and takes the newest one away again.
class AssignArrowSystem : public AGameSystem {
public:
    static constexpr float ASSIGN_ARROW_OFFSET_Y = 4;

    void SetupEvents() override;

private:
    void Generate(Transform& target);
    void Remove();

    Ref<AssignArrow> assignArrow;
};

} // namespace Borvale
