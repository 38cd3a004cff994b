#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/scene/Template.h"
#include "venmora/ecs/resources/BaseResources.h"
#include "venmora/ecs/resources/MissionImplementations.h"

namespace Venmora::ECS {

// The shared curves, each over a progress from 0 to 1.
struct EaseDefinition {
    AnimationCurve easeIn;
    AnimationCurve easeOut;
    AnimationCurve easeInOut;
    AnimationCurve bouncingCurve; // settles at one half: its users double it, so that it can overshoot a clamp to 1
    AnimationCurve OutInBack;     // swells and dies away
    AnimationCurve popOut;

    REFLECT(EaseDefinition, (), easeIn, easeOut, easeInOut, bouncingCurve, OutInBack, popOut)
};

// The tuning and the assets that the framework shares with the game.
class ResourcesData : public DataAsset {
public:
    float cameraDistanceBase = 100;
    Quaternion cameraRotationBase = Euler({45, -45, 0});
    float shakeStrength = 0.5f;
    float shakeSpeed = 0.5f;
    float moveSpeedAccelerationPower = 3; // the share of full speed that is gained in a second
    float rotateSpeedPower = 30;
    BaseResources combat;
    Asset<MissionImplementations> missionImplementations;
    std::vector<Asset<Borvale::RandomItem>> randomItems;
    std::vector<Asset<HarvestableData>> ignoreHarvestable; // the blocks that never hide a random item
    Template<> assignArrowPrefab;
    EaseDefinition easeDefinition;
    Asset<CurrencyModel> tokenModel;
    std::vector<Asset<CurrencyModel>> implementedCurrencyModels;
    Asset<InventoryItemModel> tntModel;
    Template<> TutorialArrowPrefab;

    REFLECT(ResourcesData, DataAsset, cameraDistanceBase, cameraRotationBase, shakeStrength, shakeSpeed,
            moveSpeedAccelerationPower, rotateSpeedPower, combat, missionImplementations, randomItems,
            ignoreHarvestable, assignArrowPrefab, easeDefinition, tokenModel, implementedCurrencyModels, tntModel,
            TutorialArrowPrefab)
};

// The Singleton's asset and its curves. Both throw until it has been loaded.
const ResourcesData& Resources();
const EaseDefinition& Ease();

} // namespace Venmora::ECS
