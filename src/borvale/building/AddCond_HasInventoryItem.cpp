/*
 * Gates a take point's completion on inventory items, shows them as icons and consumes them
 * afterwards. The level picks the row of requirements through ItemsOf, so a level without a row
 * asks for nothing and passes. SetupEvents has to run first for a field item that the current
 * level needs to redraw the icons. UpdateView creates the view on demand, and UpdateViewOnCantTake
 * leaves the icons alone until that has happened.
 */
#include "borvale/building/AddCond_HasInventoryItem.h"

#include "borvale/building/CurrencyTakeRequirementView.h"
#include "borvale/building/RequireInventoryItemView.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "borvale/data/components/FieldItemComponent.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Picture.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/outgame/item/InventoryItemModel.h"

namespace Borvale {
namespace {

constexpr Color MissingColor{0.5f, 0.5f, 0.5f};

bool IsMet(const AGameSystem& system, const AddCond_HasInventoryItem::RequireDef& item) {
    return system.gameEvent->onCheckInventoryItemAmount(item.target) >= item.amount;
}

} // namespace

void AddCond_HasInventoryItem::SetupEvents(AGameSystem& calledSystem) {
    // The handler keeps calledSystem by reference, so the system must outlive the subscription.
    calledSystem.gameEvent->onGetFieldItem.Subscribe(
        this, [this, &calledSystem](const FieldItemComponent& item) { OnGetFieldItem(calledSystem, item); });
}

bool AddCond_HasInventoryItem::CanComplete(AGameSystem& calledSystem, Entity&) {
    return std::ranges::all_of(ItemsOf(thisTakePointComponent->level),
                               [&](const RequireDef& item) { return IsMet(calledSystem, item); });
}

void AddCond_HasInventoryItem::OnCompletedTake(AGameSystem& calledSystem, CurrencyTakePointComponent& takePoint) {
    // The level has already gone up by the time this runs, so the row just fulfilled is one lower:
    // at level 3 the items of entry 2 are consumed. At level 0 the index is -1, for which ItemsOf
    // gives nothing.
    for (const auto& [item, amount] : ItemsOf(takePoint.level - 1))
        calledSystem.gameEvent->onConsumeInventoryItem(item, amount);
}

void AddCond_HasInventoryItem::UpdateView(AGameSystem& calledSystem, Entity&) {
    Transform* rows = thisTakePointComponent->requireCurrencyView->requireCurrencyViewsRoot->transform;
    if (!view) {
        const BV_ResourceData& resources = dynamic_cast<IBorvaleSystem&>(calledSystem).bvResourceData();
        const auto& prefab = resources.currencyTakePointOthersResource.requireInventoryItemViewPrefab;
        // The view stays empty here, so the next call tries again.
        if (!prefab) return Log::Error("RequireInventoryItemViewPrefab is null");
        view = Instantiate(prefab, rows);
    }
    // The view already counts among the children, so the last index is one less than their number:
    // 3 with four children. Setting it on each call keeps the view last even if rows were added
    // since.
    view->gameObject->SetSiblingIndex(rows->gameObject->Children().size() - 1);

    int index = 0;
    for (const RequireDef& item : ItemsOf(thisTakePointComponent->level)) {
        Picture& icon = view->ShowIcon(index++, item);
        // The tint follows onCheckHasInventoryItem and takes no account of the amount, unlike the
        // highlight, which goes by IsMet.
        icon.color = calledSystem.gameEvent->onCheckHasInventoryItem(item.target) ? Color::White() : MissingColor;
    }
}

void AddCond_HasInventoryItem::UpdateViewOnCantTake(AGameSystem& calledSystem, Entity&, bool activate) {
    // A repeated call with the same flag ends here, so the animators are touched just when the
    // state changes.
    if (std::exchange(isActivate, activate) == activate || !view) return;
    // With activate false the condition is false for each icon, which clears all highlights
    // whatever the inventory holds.
    for (const auto& icon : view->requirementInfoInstances)
        icon.animator->SetBool("emplasis", activate && !IsMet(calledSystem, icon.requireDef));
}

auto AddCond_HasInventoryItem::ItemsOf(int level) const -> std::span<const RequireDef> {
    // With two entries, levels 0 and 1 have a row, and level 2 gets the empty span.
    if (level < 0 || level >= std::ssize(requirements)) return {};
    return requirements[level].requirements;
}

void AddCond_HasInventoryItem::OnGetFieldItem(AGameSystem& calledSystem, const FieldItemComponent& fieldItem) {
    const auto found = fieldItem.getItemData.As<InventoryItemModel>();
    const auto isFound = [&](const RequireDef& item) { return IsSameItem(item.target, found); };
    if (std::ranges::any_of(ItemsOf(thisTakePointComponent->level), isFound))
        UpdateView(calledSystem, *thisTakePointComponent->owner);
}

} // namespace Borvale
