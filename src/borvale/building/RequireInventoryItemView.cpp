/*
 * Keeps one icon per index: the first request for an index clones the pattern, and later ones
 * reuse that clone with the new requirement and sprite.
 */
#include "borvale/building/RequireInventoryItemView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Picture.h"
#include "venmora/common/GameObjectExtensions.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {

Picture& RequireInventoryItemView::ShowIcon(int index, const AddCond_HasInventoryItem::RequireDef& requireDef) {
    auto icon = std::ranges::find(requirementInfoInstances, index, &RequirementInfoInstance::index);
    if (icon == requirementInfoInstances.end()) {
        Picture& image = InstantiatePattern(*imageBase, transform);
        // The insert can move the vector's elements, so icon is taken anew from its result.
        icon =
            requirementInfoInstances.insert(icon, {image, index, {}, image.gameObject->RequireComponent<Animator>()});
    }
    icon->requireDef = requireDef;
    icon->image->sprite = requireDef.target->sprite;
    icon->image->gameObject->SetActive(true);
    return *icon->image;
}

} // namespace Borvale
