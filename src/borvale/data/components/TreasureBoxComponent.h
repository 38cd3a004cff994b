#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Asset.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

class CollectionDatabase;

// A chest that gives one collection item, once in a run.
struct TreasureBoxComponent : IComponent {
    std::string saveKey;
    Asset<CollectionDatabase> collectionDatabase; // what it may hold
    Ref<Animator> animator;
    Ref<GameObject> pedestalObject; // hidden once it is open
    Ref<TriggerEnterHandler> triggerEnterHandler;

    REFLECT(TreasureBoxComponent, IComponent, saveKey, collectionDatabase, animator, pedestalObject,
            triggerEnterHandler)
};

struct TreasureBoxGroup : ComponentGroup<TreasureBoxGroup, TreasureBoxComponent> {};

} // namespace Borvale
