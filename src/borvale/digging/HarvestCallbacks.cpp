/*
 * Turns digging into pay, a tool change, debris, sound or vibration. HarvestableCB_AutoChangeTool
 * shows the view of the required tool, and HarvestableCB_PlayToolsHarvestVFX goes by which view is
 * active. On the same act the debris has to come after the tool change, which switches all debris
 * off. The tool kept in currentUsingTool is also what BVHarvestExtensionSystem computes power and
 * speed from.
 */
#include "borvale/digging/HarvestCallbacks.h"

#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/Items.h"
#include "borvale/data/components/ExplosiveComponent.h"
#include "borvale/data/components/ToolUserComponent.h"
#include "borvale/data/views/MiningToolView.h"
#include "borvale/digging/HarvestCheckers.h"
#include "borvale/digging/HarvestCurrencyDatabase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "venmora/common/GameObjectExtensions.h"
#include "venmora/ingame/harvest/HarvestSystem.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {

namespace {

// How many of a block's shares have come loose by the time it is down to that health.
int SharesLoose(float health, float maxHealth, int shareCount) {
    // A hit that takes the health below 0 still frees no more than all the shares.
    if (health <= 0) return shareCount;
    // Rounded down: with a maximum of 10 and 3 shares, a health of 6 gives 4 * 3 / 10 = 1.2, so 1
    // share.
    return static_cast<int>((static_cast<double>(maxHealth) - health) * shareCount / maxHealth);
}

// Empty for a kind that needs none.
Asset<InventoryModel_Tool> ToolFor(const HarvestableData& kind) {
    // Only the first tool check of a kind decides what is put into the hand.
    const auto checkers = kind.canHarvestCheckers.OfKind<CanHarvestChecker_RequireTool>();
    return checkers.empty() ? nullptr : checkers.front()->requireTool;
}

} // namespace

void HarvestableCB_CollectCurrency::OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent& harvester,
                                                             HarvestableComponent& block) {
    const HarvestableData& kind = *block.data;
    const auto& entries = dynamic_cast<IBorvaleSystem&>(system).bvResourceData().harvestCurrencyDatabase->datas;
    const auto pay = std::ranges::find_if(entries, [&](const auto& entry) { return *entry.target == kind; });
    if (pay == entries.end()) return Log::Warning("HarvestCurrencyData not found for {}", kind.id);

    // The difference of two running totals makes the payments from full health to broken add up to
    // exactly getAmount. With a maximum of 10 and 3 shares, hits down to 6, 3 and 0 give totals of
    // 1, 2 and 3, so each pays 1. A hit that loosens no share still reports 0.
    const int amount = SharesLoose(block.currentHealth, kind.maxHealth, pay->getAmount) -
                       SharesLoose(block.prevHealth, kind.maxHealth, pay->getAmount);
    // An explosive has no player input either, but its yield takes the flying path like the
    // player's.
    if (!harvester.owner->Has<PlayerInputCompoennt>() && !harvester.owner->Has<ExplosiveComponent>())
        return system.gameEvent->onGetCurrency(pay->currencyType, amount);
    const Vector2 start = Camera::Main().WorldToScreenPoint(block.owner->transform->Position());
    system.gameEvent->onGetCurrencyEffectable(start, pay->currencyType, amount);
}

void HarvestableCB_AutoChangeTool::OnHarvestableActCallback(HarvestSystem&, HarvesterComponent& harvester,
                                                            HarvestableComponent& block) {
    auto* user = harvester.owner->GetComponent<ToolUserComponent>();
    const Asset<InventoryModel_Tool> tool = ToolFor(*block.data);
    if (!user || !tool) return;

    for (const auto& [id, view] : user->toolInstances) {
        // Off for all the views, so that debris of the previous tool is not still on when its view
        // is shown again.
        view->vFXHitDebrisPlayer->gameObject->SetActive(false);
        // If no view has the tool's id, all of them end up hidden and currentUsingTool keeps its
        // value.
        view->gameObject->SetActive(id == tool->id);
        if (id != tool->id) continue;
        Animator& animator = *harvester.owner->Get<HumanComponent>().animator;
        animator.SetFloat("MiningAnimationID", static_cast<float>(tool->animationID));
        user->currentUsingTool = tool;
    }
}

void HarvestableCB_PlayToolsHarvestVFX::OnHarvestableActCallback(HarvestSystem&, HarvesterComponent& harvester,
                                                                 HarvestableComponent&) {
    const auto* user = harvester.owner->GetComponent<ToolUserComponent>();
    if (!user) return;

    for (const auto& [id, view] : user->toolInstances)
        if (view->gameObject->IsActiveSelf()) Reactivate(*view->vFXHitDebrisPlayer->gameObject);
}

void HarvestableCB_PlaySFX::OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent&,
                                                     HarvestableComponent&) {
    system.gameEvent->onPlaySoundBV(audioClip);
}

void HarvestableCB_Vibrate::OnHarvestableActCallback(HarvestSystem& system, HarvesterComponent&,
                                                     HarvestableComponent&) {
    system.gameEvent->onVibrate(hapticsType);
}

} // namespace Borvale
