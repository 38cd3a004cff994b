#pragma once

#include "engine/scene/Template.h"
#include "venmora/ecs/hub/Forward.h"

namespace Venmora::ECS {

// What hit points look like.
struct BaseResources {
    Asset<Material> damageEffectMat;
    Template<CommonBar> hpBarPrefab;
    Vector2 hpBarInitSize{150, 50};
    float offsetOfHPBarOnHead = 10;    // canvas units for each unit of a character's height
    float hpBarBaseMultiplier = 0.36f; // the character's multiplier at which its bar has the initial size
    float hpBarDisactivateTime = 0.5f;

    REFLECT(BaseResources, (), damageEffectMat, hpBarPrefab, hpBarInitSize, offsetOfHPBarOnHead, hpBarBaseMultiplier,
            hpBarDisactivateTime)
};

} // namespace Venmora::ECS
