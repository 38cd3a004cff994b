#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Asset.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

class FieldItemView;

// An asset that can lie in the field.
class IFieldItemMasterData {
public:
    virtual ~IFieldItemMasterData() = default;

    // Gives the player what it stands for.
    virtual void OnGetOnField(AGameSystem& calledSystem, FieldItemComponent& fieldItem) = 0;
};

// Something that the player picks up by walking into it, once in a run.
struct FieldItemComponent : IComponent {
    std::string id; // its key in the save
    Ref<FieldItemView> viewRoot;
    Ref<Collider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler;
    Asset<IFieldItemMasterData> getItemData;

    REFLECT(FieldItemComponent, IComponent, id, viewRoot, trigger, triggerEnterHandler, getItemData)
};

struct FieldItemGroup : ComponentGroup<FieldItemGroup, FieldItemComponent> {};

} // namespace Borvale
