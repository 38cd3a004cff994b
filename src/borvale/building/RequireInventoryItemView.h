#pragma once

#include "borvale/building/AddCond_HasInventoryItem.h"
#include "engine/scene/Component.h"

namespace Engine {
class Picture;
} // namespace Engine

namespace Borvale {

// A billboard's row of the items that a level needs.
class RequireInventoryItemView : public Component {
public:
    struct RequirementInfoInstance {
        Ref<Picture> image;
        int index = 0;
        AddCond_HasInventoryItem::RequireDef requireDef;
        Ref<Animator> animator;
    };

    // Shows the item at that place in the row, whose icon is made on first need.
    Picture& ShowIcon(int index, const AddCond_HasInventoryItem::RequireDef& requireDef);

    Ref<Picture> imageBase;

    std::vector<RequirementInfoInstance> requirementInfoInstances;

    REFLECT(RequireInventoryItemView, Component, imageBase)
};

} // namespace Borvale
