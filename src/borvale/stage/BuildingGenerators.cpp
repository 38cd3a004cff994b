/*
 * Places buildings, bridges and sleighs on their cells, after DynamicStageGenerateSystem has
 * spawned the cell's own block and snow. A generator instantiates the template, sets up the
 * entity's ids, prices and rotation as its kind needs, and raises onSpawnedEntity last, so that
 * subscribers meet a finished entity. The bridge also reaches into the system's tasks to empty the
 * cells about it, and the far sleigh looks up its partner to show whether that one is built.
 */
#include "borvale/stage/BuildingGenerators.h"

#include "borvale/building/BuildingDefinition_Sleigh.h"
#include "borvale/data/BV_GameState.h"
#include "borvale/data/BlockOf.h"
#include "borvale/data/PartnerOf.h"
#include "borvale/data/World.h"
#include "borvale/data/assets/BV_ResourceData.h"
#include "borvale/data/assets/TakeRequirementDefinition.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/components/CurrencyTakePointComponent.h"
#include "borvale/data/components/FastTravelPointComponent.h"
#include "borvale/data/views/LocateViewTarget.h"
#include "borvale/data/views/SleighRenderer.h"
#include "borvale/stage/DynamicStageGenerateSystem.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/terrain/Terrain.h"
#include "venmora/ecs/presets/TweenSystem.h"

namespace Borvale {

namespace {

constexpr std::array<Vector3, 9> BridgeCells{
    {{0, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1}}};
constexpr float BridgeClearingDelay = 0.01f;
constexpr Vector3 SleighIconAngles{-90, 0, 135};

// False when the stage has no prices for that id.
bool Name(const DynamicStageGenerateSystem& system, const Entity& building, const std::string& id) {
    // Both ids are set even when no prices are found, and the take point then keeps the
    // reqDefinition of its template. A plain building accepts that silently, while a bridge or a
    // sleigh with a BuildingComponent logs it as an error.
    auto& takePoint = building.Get<CurrencyTakePointComponent>();
    building.Get<BuildingComponent>().id = takePoint.id = id;
    const auto* prices = system.stageCurrencyTakeDatabase->dict.GetElementKey(id);
    if (prices) takePoint.reqDefinition = prices->value;
    return prices != nullptr;
}

void NameAndRequirePrices(const DynamicStageGenerateSystem& system, const Entity& building, const std::string& id) {
    if (!Name(system, building, id))
        Log::Error("[DynPropGenerate_Building] CurrencyTakeDefinition is not found. id = {}", id);
}

void ClearCell(const DynamicStageGenerateSystem& system, const Vector3& position) {
    constexpr float Depth = 10;
    constexpr float Reach = 100;
    // The ray starts 10 under the cell and runs 100 straight up, so it covers the span from 10
    // below the given position to 90 above it.
    for (const RaycastHit& hit : Physics::RaycastAll({position - Axis::Up * Depth, Axis::Up}, Reach)) {
        if (hit.collider->gameObject->layer == Layers::Wall) {
            // The streaming system may still list this wall. TakeAwayFarWalls drops an entry whose
            // transform is gone.
            hit.collider->gameObject->Destroy();
            continue;
        }
        HarvestableComponent* block = BlockOf(*hit.collider);
        if (!block || !block->owner->isAlive) continue;
        if (*block->data != *system.bvResourceData->blockType_Snow) {
            Log::Error("[DynPropGenerate_Bridge] Block is not snow");
            continue;
        }
        // The snow's own event goes out before the removal, while the block still belongs to a
        // living entity.
        system.gameEvent->onForcedRemoveSnowBlock(*block);
        system.gameEvent->onRemovedEntity(*block->owner);
    }
}

// Opens or closes the far end of a pair as its other end stands, if that has been placed.
void MatchPartner(const DynamicStageGenerateSystem& system, const FastTravelPointComponent& point,
                  const SleighRenderer& view) {
    const Entity* partner = PartnerOf(*system.entityManager, point);
    if (!partner) return;

    const auto& building = partner->Get<BuildingComponent>();
    // Level 0 is the unbuilt state. From level 1 on the trigger works and the built view replaces
    // the other.
    const bool isBuilt = building.currentLevel > 0;
    point.trigger->SetEnabled(isBuilt);
    view.nonBuiltViewRoot->SetActive(!isBuilt);
    view.builtViewRoot->SetActive(isBuilt);
    if (!isBuilt) return;

    const auto definition = building.buildingDefinition.As<BuildingDefinition_Sleigh>();
    system.gameEvent->onShowLocateView(partner->gameObject->RequireComponent<LocateViewTarget>(),
                                       definition->locateViewShowRange, definition->locateViewPlayerDistance);
}

} // namespace

void DynPropGenerate_Building::GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                                            const GenerateUsingDatas& cell) const {
    Entity& building = EntityOf(Place(prefab, cell.position));
    Name(system, building, NumberedId(cell.propNumber));
    system.gameEvent->onSpawnedEntity(building);
}

void DynPropGenerate_Bridge::GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                                          const GenerateUsingDatas& cell) const {
    // Some of the cells about it stand already, and the rest are never to.
    system.gameEvent->onTweenActivate(TweenSystem::Delay(BridgeClearingDelay, [&system, middle = cell.position] {
        // Runs after the delay, when the caller's cell data may be gone, so the position is
        // captured by value. The offsets include the bridge's own cell, whose block and snow were
        // spawned just before this generator was called.
        for (const Vector3& offset : BridgeCells) ClearCell(system, middle + offset * CELL_SIZE);
    }));
    // A task still pending here will complete without spawning block or snow, and a cell cleared
    // above cannot get them back when it is streamed again. A prop on such a cell is still
    // generated.
    for (const Vector3& offset : BridgeCells)
        if (auto* task = system.generateTasks.Find(system.ConvertBlockPosToIndex(cell.position + offset * CELL_SIZE)))
            task->blockPrefab = task->snowPrefab = nullptr;

    const float heightAhead = system.bvGameState.terrain->SampleHeight(cell.position + Axis::Forward * CELL_SIZE);
    // With terrain at height 3 one cell ahead, above 2.5, the bridge turns by 90 degrees to run
    // along z. At height 1 it keeps the template's direction.
    const float angle = heightAhead > VERTICAL_CHECK_HEIGHT ? 90 : 0;
    Entity& bridge = EntityOf(Place(prefab, cell.position, AngleAxis(angle, Axis::Up)));
    NameAndRequirePrices(system, bridge, NumberedId(cell.propNumber));
    system.gameEvent->onSpawnedEntity(bridge);
}

std::string DynPropGenerate_Sleigh::Identifier() const {
    return "sleigh_" + data->ToString();
}

void DynPropGenerate_Sleigh::GenerateProp(DynamicStageGenerateSystem& system, const Template<>& prefab,
                                          const GenerateUsingDatas& cell) const {
    Entity& sleigh = EntityOf(Place(prefab, cell.position));
    auto& point = sleigh.Get<FastTravelPointComponent>();
    point.id = Identifier();

    auto& view = sleigh.gameObject->RequireComponent<SleighRenderer>();
    view.data = data;
    view.chairRenderer->SetMaterial(data->Material());
    view.nonBuiltView_Icon->color = view.nonBuiltView_Dotline->color = data->BgColor();

    if (sleigh.Has<BuildingComponent>()) {
        sleigh.transform->SetRotation(AngleAxis(data->DirectionAngle(), Axis::Up));
        // Set after the sleigh has turned, so that the icon ends at the same angles whichever way
        // the sleigh faces.
        view.nonBuiltView_Icon->transform->SetRotation(Euler(SleighIconAngles));
        NameAndRequirePrices(system, sleigh, NumberedId(cell.propNumber));
    } else {
        // The two ends face opposite ways: for a direction of 90 the buildable one stands at 90
        // and this one at 270.
        sleigh.transform->SetRotation(AngleAxis(data->DirectionAngle() + 180, Axis::Up));
        MatchPartner(system, point, view);
    }
    system.gameEvent->onSpawnedEntity(sleigh);
}

} // namespace Borvale
