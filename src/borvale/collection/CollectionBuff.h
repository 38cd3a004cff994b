#pragma once

#include "engine/scene/Asset.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// What a collection item does for its owner. Its values are percentages, and its levels count from 1.
class CollectionBuff : public DataAsset {
public:
    static constexpr std::string_view VALUE = "[value]";

    virtual float GetInitialValue() const = 0;
    virtual float GetValueNow(int currentLevel) const = 0;
    virtual float GetValueAfterUpgrade(int currentLevel) const = 0;
    // VALUE stands where the number goes.
    virtual std::string ValueDisplayTemplate() const { return "+[value]%"; }
    // Leaves a target that it is not meant for as it is.
    virtual void ApplyBuff(int currentLevel, Entity& applyTarget, AGameSystem& calledSystem) const = 0;

    REFLECT(CollectionBuff, DataAsset)
};

} // namespace Borvale
