#pragma once

#include "borvale/data/components/TakePointPlugIns.h"
#include "engine/base/Ref.h"

namespace Borvale {

// Raises a building to the take point's level.
class TCA_Construct : public ATakeCompletedActAttribute {
public:
    void PlayAct(AGameSystem& calledSystem, CurrencyTakePointComponent& currencyTakePoint) override;

    Ref<EntityComponent> targetEC;

    REFLECT(TCA_Construct, ATakeCompletedActAttribute, targetEC)
};

// Reveals an entity, which is hidden and unannounced until the take point's first level is paid.
class TCA_ActivateFacility : public ATakeCompletedActAttribute {
public:
    void OnSpawnedEntity(AGameSystem& calledSystem, CurrencyTakePointComponent& currencyTakePoint) override;
    void PlayAct(AGameSystem& calledSystem, CurrencyTakePointComponent& currencyTakePoint) override;

    Ref<EntityComponent> targetEC;

    REFLECT(TCA_ActivateFacility, ATakeCompletedActAttribute, targetEC)

private:
    void Announce(AGameSystem& calledSystem) const;
};

} // namespace Borvale
