#pragma once

#include "engine/base/Math.h"
#include "engine/base/Provider.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "venmora/ecs/hub/Forward.h"

#include <vector>

namespace Venmora::ECS {

struct MapInfo {
    Vector2Int mapSize; // lines, and cells in a line
};

// The few values of a scene that several systems read.
struct GameStat {
    Provider<float()> CameraDistance;
    std::vector<std::shared_ptr<MissionInstance>> missionInstances; // the running ones, oldest first
    float randomItemSpawnLastTime = 0;
    // The buildings that a quest keeps switched off, each with its cell.
    std::vector<std::pair<Vector2Int, Borvale::BuildingComponent*>> bindActiveBuildings;
    MapInfo mapInfo;
    bool playable = true; // whether the player may act; changed through onChangePlayable
    Ref<GameObject> tutorialArrow;
    Ref<GameObject> tutorialArrowTargetObject;

    REFLECT(GameStat, (), randomItemSpawnLastTime, playable, tutorialArrow, tutorialArrowTargetObject)
};

} // namespace Venmora::ECS
