/*
 * Replaces what the renderer root holds with bridge blocks and a collider. LayBlocks serves both
 * ways of building: OnBuildImmediately adds the collider and the blocks in one go, whereas
 * ActivateEffectIE grows the blocks first. The children have to be destroyed before the new parts
 * are added, or these would go too.
 */
#include "borvale/building/BuildingDefinition_Bridge.h"

#include "borvale/building/BuildSteps.h"
#include "borvale/data/World.h"
#include "venmora/common/GameObjectExtensions.h"
#include "venmora/ecs/presets/TweenSystem.h"

namespace Borvale {

void BuildingDefinition_Bridge::OnBuild(AGameSystem& calledSystem, BuildingComponent& building) {
    PlayInFocus(calledSystem, building, ActivateEffectIE(calledSystem, building, PopSeconds));
}

void BuildingDefinition_Bridge::OnBuildImmediately(AGameSystem&, BuildingComponent& building) {
    // An unbuilt bridge keeps the children of its root.
    if (building.currentLevel <= 0) return;
    Transform& root = *building.rendererRoot;
    DestroyChildren(root);
    Instantiate(constructedColliderPrefab, &root);
    LayBlocks(root);
}

Routine BuildingDefinition_Bridge::ActivateEffectIE(AGameSystem& calledSystem, BuildingComponent& building,
                                                    float duration) const {
    DestroyChildren(*building.rendererRoot);
    const std::vector<Ref<Transform>> blocks = LayBlocks(*building.rendererRoot);
    const auto grow = [&](float progress) {
        for (const auto& block : blocks) block->SetLocalScale(PopScale(progress));
    };
    // Gives the blocks their starting scale at once, so that they don't appear at full size in the
    // frame before the tween.
    grow(0);
    co_await NextFrame();

    Celebrate(calledSystem);
    co_await TweenSystem::Tween(duration, grow);
    // Added after the growth, so the bridge's collider isn't there while the blocks are still
    // bouncing.
    Instantiate(constructedColliderPrefab, &*building.rendererRoot);
}

std::vector<Ref<Transform>> BuildingDefinition_Bridge::LayBlocks(Transform& root) const {
    std::vector<Ref<Transform>> blocks;
    // The middle block comes first, then one on either side: a cell size of 2 would give 0, 2 and
    // -2.
    for (const float x : {0.0f, CELL_SIZE, -CELL_SIZE}) {
        Transform& block = *Instantiate(singleBridgeBlockPrefab, &root).transform;
        block.SetLocalPosition({x, 0, 0});
        blocks.emplace_back(block);
    }
    return blocks;
}

} // namespace Borvale
