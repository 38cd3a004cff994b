#pragma once

#include "borvale/data/save/BorvaleSaveData.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// A way of release that can put a thing where an earlier release left it, without the show.
class IReleaseSealedEntitySaveable {
public:
    virtual ~IReleaseSealedEntitySaveable() = default;

    virtual void OnLoadedSaveData(AGameSystem& calledSystem, SealedInBlockTargetComponent& target,
                                  const BorvaleSaveData::SealedInBlockTargetData& saveData) = 0;
};

} // namespace Borvale
