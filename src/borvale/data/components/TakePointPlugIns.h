#pragma once

#include "engine/base/Tracked.h"
#include "engine/reflect/Reflect.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// What a take point asks for beside its price and its helpers.
class ACompleteAddCondAttribute : public Tracked {
public:
    void Init(CurrencyTakePointComponent& takePoint) { thisTakePointComponent = &takePoint; }

    virtual bool CanComplete(AGameSystem& calledSystem, Entity& calledEntity) = 0;
    // The point's level has been raised by then.
    virtual void OnCompletedTake(AGameSystem& /*calledSystem*/, CurrencyTakePointComponent& /*takePoint*/) {}
    virtual void UpdateView(AGameSystem& /*calledSystem*/, Entity& /*calledEntity*/) {}
    // Active while all is paid and only this condition is in the way.
    virtual void UpdateViewOnCantTake(AGameSystem& /*calledSystem*/, Entity& /*calledEntity*/, bool /*isActivate*/) {}
    virtual void SetupEvents(AGameSystem& /*calledSystem*/) {}

    CurrencyTakePointComponent* thisTakePointComponent = nullptr;

    REFLECT(ACompleteAddCondAttribute, ())
};

// What a take point does when a level has been paid for.
class ATakeCompletedActAttribute : public Tracked {
public:
    // The point's saved level has been restored by then.
    virtual void OnSpawnedEntity(AGameSystem& /*calledSystem*/, CurrencyTakePointComponent& /*currencyTakePoint*/) {}
    virtual void PlayAct(AGameSystem& calledSystem, CurrencyTakePointComponent& currencyTakePoint) = 0;

    REFLECT(ATakeCompletedActAttribute, ())
};

} // namespace Borvale
