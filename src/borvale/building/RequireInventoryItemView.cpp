#include "borvale/building/RequireInventoryItemView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Picture.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {

Picture& RequireInventoryItemView::ShowIcon(int index, const AddCond_HasInventoryItem::RequireDef& requireDef) {
    auto icon = std::ranges::find(requirementInfoInstances, index, &RequirementInfoInstance::index);
    if (icon == requirementInfoInstances.end()) {
        const GameObject& copy = Instantiate(*imageBase->gameObject, transform);
        icon = requirementInfoInstances.insert(
            icon, {copy.RequireComponent<Picture>(), index, {}, copy.RequireComponent<Animator>()});
    }
    icon->requireDef = requireDef;
    icon->image->sprite = requireDef.target->sprite;
    icon->image->gameObject->SetActive(true);
    return *icon->image;
}

} // namespace Borvale
