#pragma once

#include "borvale/data/components/TakePointPlugIns.h"
#include "engine/base/Ref.h"
#include "engine/scene/Asset.h"

#include <span>

namespace Borvale {

class RequireInventoryItemView;

// Asks for inventory items, shows them on the billboard and uses them up when the level completes.
class AddCond_HasInventoryItem : public ACompleteAddCondAttribute {
public:
    struct RequireDef {
        Asset<InventoryItemModel> target;
        int amount = 1;

        static constexpr std::string_view Shorthand = "target";
        REFLECT(RequireDef, (), target, amount)
    };

    struct RequireDefOnLevel {
        std::vector<RequireDef> requirements;

        static constexpr std::string_view Shorthand = "requirements";
        REFLECT(RequireDefOnLevel, (), requirements)
    };

    void SetupEvents(AGameSystem& calledSystem) override;
    bool CanComplete(AGameSystem& calledSystem, Entity& calledEntity) override;
    void OnCompletedTake(AGameSystem& calledSystem, CurrencyTakePointComponent& takePoint) override;
    void UpdateView(AGameSystem& calledSystem, Entity& calledEntity) override;
    void UpdateViewOnCantTake(AGameSystem& calledSystem, Entity& calledEntity, bool activate) override;

    std::vector<RequireDefOnLevel> requirements; // entry n leads from level n to the next

    REFLECT(AddCond_HasInventoryItem, ACompleteAddCondAttribute, requirements)

private:
    // None for a level that the list lacks.
    std::span<const RequireDef> ItemsOf(int level) const;
    void OnGetFieldItem(AGameSystem& calledSystem, const FieldItemComponent& fieldItem);

    Ref<RequireInventoryItemView> view;
    bool isActivate = false; // whether the missing items are highlighted
};

} // namespace Borvale
