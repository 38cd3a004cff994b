#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

class TutorialArrow;

// Shows the one arrow that leads from the player to a quest's target.
class TutorialArrowSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void GenerateArrow(Transform& parent, Transform& target);
    Routine ShowWhenPlayable(Ref<Transform> parent, Ref<Transform> target);
    void RemoveArrow();

    Ref<TutorialArrow> tutorialArrowInstance; // made on first use
    Routine pendingShow;
};

} // namespace Borvale
