#pragma once

#include "engine/scene/Template.h"
#include "venmora/common/SelectableReference.h"
#include "venmora/ecs/hub/Forward.h"

#include <chrono>

namespace Borvale {

struct RandomItemComponent;

// What a random item gives when it is claimed.
class IRandomItemAttribute {
public:
    virtual ~IRandomItemAttribute() = default;

    virtual void Claim(AGameSystem& calledSystem, RandomItemComponent& randomItem) = 0;

    REFLECT(IRandomItemAttribute, ())
};

// A kind of present that a broken block can leave behind.
class RandomItem : public DataAsset {
public:
    // Called at the start of the game when the save holds a timer of this id that has not run out.
    virtual void Load(AGameSystem& /*calledSystem*/, Entity& /*playerEntity*/,
                      std::chrono::system_clock::time_point /*savedFinishTime*/) {}

    std::string id;
    Template<EntityComponent> randomItemPrefab; // its RandomItemComponent names this asset in turn
    SelectableReference<IRandomItemAttribute> attribute;

    REFLECT(RandomItem, DataAsset, id, randomItemPrefab, attribute)
};

} // namespace Borvale
