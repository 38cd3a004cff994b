/*
 * Switches buildings off by slipping an inactive parent object above them, and back on by lifting
 * them out of it and destroying it. The only link between the two quest responses is the list in
 * gameStat, where Bind records each cell with its building and a later response looks the building
 * up again. Cells without a record are searched on the map.
 */
#include "borvale/quests/BN_TQR_BindBuildingActive.h"

#include "borvale/data/components/BuildingComponent.h"
#include "borvale/quests/QuestStage.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/ResourcesData.h"

namespace Borvale {
namespace {

constexpr float PopSeconds = 1;
constexpr Vector3 PopFrom{0, 1, 0};
constexpr Vector3 PopTo{2, 2, 2};

// Null for a building that is not bound.
Transform* BinderOf(const BuildingComponent& building) {
    Transform* parent = building.owner->transform->Parent();
    return parent && parent->gameObject->name == BN_TQR_BindBuildingActive::BINDPARENT_NAME ? parent : nullptr;
}

// The building that is recorded as bound on the cell, whose record is dropped; or else the free ones there.
std::vector<BuildingComponent*> TakeBuildingsAt(AGameSystem& system, Vector2Int cell) {
    auto& bound = system.gameStat->bindActiveBuildings;
    const auto record = std::ranges::find_if(bound, [&](const auto& each) { return each.first == cell; });
    if (record == bound.end()) return QuestStage::BuildingsAt(system, cell);
    BuildingComponent* building = record->second;
    bound.erase(record);
    return {building};
}

// The Ref is taken by value because the coroutine resumes long after Release has returned. A curve
// value of 0.5 gives a scale of (1, 1.5, 1) and 1 gives (2, 2, 2), so the last step is needed to
// settle at the normal size.
Routine Pop(Ref<Transform> building) {
    co_await TweenSystem::Tween(PopSeconds, [&](float progress) {
        building->SetLocalScale(Lerp(PopFrom, PopTo, Ease().bouncingCurve.Evaluate(progress)));
    });
    building->SetLocalScale(Vector3(1));
}

void Release(AGameSystem& system, const BuildingComponent& building) {
    const Transform* binder = BinderOf(building);
    if (!binder) return;
    // The building moves out before the binder is destroyed, so that it is no longer among the
    // binder's children.
    building.owner->transform->SetParent(binder->Parent());
    binder->gameObject->Destroy();
    system.gameEvent->onTweenActivate(Pop(building.owner->transform));
}

} // namespace

void BN_TQR_BindBuildingActive::OnTutorialQuestStarted(TutorialQuestDefinition&, AGameSystem& calledSystem, bool) {
    for (size_t i = 0; i < targetMapPositions.size(); ++i)
        for (BuildingComponent* building : TakeBuildingsAt(calledSystem, targetMapPositions[i])) {
            if (isActive)
                Release(calledSystem, *building);
            else
                Bind(calledSystem, *building, i);
        }
}

void BN_TQR_BindBuildingActive::Bind(AGameSystem& calledSystem, BuildingComponent& building, size_t index) const {
    if (BinderOf(building)) return;
    Transform& root = *building.owner->transform;
    GameObject& binder = GameObject::Create(BINDPARENT_NAME, root.Parent());
    root.SetParent(binder.transform);
    binder.SetActive(false);
    calledSystem.gameStat->bindActiveBuildings.emplace_back(targetMapPositions[index], &building);
    // With true the model leaves the switched-off hierarchy and stays visible. Cells past the end
    // of the list leave the model where it is: with three cells and one mode, only the first is
    // touched.
    if (index < keepRendererActiveModes.size())
        building.rendererRoot->SetParent(keepRendererActiveModes[index] ? nullptr : &root);
}

} // namespace Borvale
