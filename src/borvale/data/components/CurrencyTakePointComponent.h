#pragma once

#include "borvale/data/components/TakePointPlugIns.h"
#include "borvale/data/save/CurrencyRequirement.h"
#include "engine/base/Ref.h"
#include "venmora/common/SelectableReference.h"
#include "venmora/ecs/entity/ComponentGroup.h"

namespace Borvale {

class CurrencyTakeRequirementView;
class TakeRequirementDefinition;

// A place where the player stands still to pay for the next level of something.
struct CurrencyTakePointComponent : IComponent {
    // Nominal; the system times its payments by constants of its own.
    static constexpr float TAKE_START_DELAY = 0.5f;
    static constexpr float TAKE_INTERVAL = 0.1f;

    std::string id; // its key in the save
    Ref<Collider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler;
    Ref<TriggerExitHandler> triggerExitHandler;
    Asset<TakeRequirementDefinition> reqDefinition;
    int level = 0;
    SelectableReference<ATakeCompletedActAttribute> correspondingAct;
    SelectableReference<ACompleteAddCondAttribute> additionalReqCond;
    std::vector<float> yOffsetEveryLevels; // the height of the billboard
    Ref<GameObject> padView;               // optional: the mark on the ground, gone when nothing is left to pay for

    float takeCounter = 0;                           // seconds of standing still
    std::vector<CurrencyRequirement> currencieTakes; // what has been paid at this level
    Ref<CurrencyTakeRequirementView> requireCurrencyView;

    REFLECT(CurrencyTakePointComponent, IComponent, id, trigger, triggerEnterHandler, triggerExitHandler, reqDefinition,
            level, correspondingAct, additionalReqCond, yOffsetEveryLevels, padView)
};

struct CurrencyTakePointGroup : ComponentGroup<CurrencyTakePointGroup, CurrencyTakePointComponent> {};

} // namespace Borvale
