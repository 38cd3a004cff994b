/*
 * Turns a collection item's level into multipliers on the target entity: movement speed, or
 * harvest power and speed while it holds the right tool. An entity without the needed component or
 * tool is passed over, and a new level replaces the earlier effector of the same kind.
 */
#include "borvale/collection/CollectionBuffs.h"

#include "borvale/data/assets/Items.h"
#include "borvale/data/components/ToolUserComponent.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"
#include "venmora/ingame/movement/MoveComponent.h"

namespace Borvale {

void CollectionBuff_PlayerMoveSpeed::ApplyBuff(int currentLevel, Entity& applyTarget, AGameSystem&) const {
    // With valueIncrement at 1, level 5 gives 5 / 100 + 1 = 1.05.
    if (auto* move = applyTarget.GetComponent<MoveComponent>())
        move->moveSpeed.ReplaceBuff<BuffEffector>(MultiplierAt(currentLevel));
}

HarvesterComponent* AToolCollectionBuff::DiggerWithTool(const Entity& entity) const {
    const auto* user = entity.GetComponent<ToolUserComponent>();
    // The tool is judged at the moment of the call.
    const bool holdsTool = user && user->currentUsingTool && IsSameItem(user->currentUsingTool, targetTool);
    return holdsTool ? entity.GetComponent<HarvesterComponent>() : nullptr;
}

void CollectionBuff_ToolPower::ApplyBuff(int currentLevel, Entity& applyTarget, AGameSystem&) const {
    if (auto* digger = DiggerWithTool(applyTarget))
        digger->harvestPower.ReplaceBuff<BuffEffector>(MultiplierAt(currentLevel));
}

void CollectionBuff_ToolSpeed::ApplyBuff(int currentLevel, Entity& applyTarget, AGameSystem&) const {
    if (auto* digger = DiggerWithTool(applyTarget))
        digger->harvestSpeed.ReplaceBuff<BuffEffector>(MultiplierAt(currentLevel));
}

} // namespace Borvale
