#pragma once

#include "borvale/data/save/SavePieces.h"
#include "engine/scene/Template.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Borvale {

// A place that trades one currency for another, and where posted minions produce more.
struct ResourceConverterComponent : IComponent {
    // One minion's place of work.
    struct ResourceAutoGeneratingData {
        Asset<CurrencyModel> targetModel;
        float amountPerMinute = 0;
        int maxHoldable = 0;
        Ref<Transform> workingPositionTransform;
        int miningAnimationID = 0;
        Template<> toolViewPrefab;

        float timeCounter = 0;
        float interval = 0; // seconds for each unit
        Piece<ResourceConverterSaveData::ResourceAutoGeneratingSaveData> saveData;
        Entity* friendViewEntity = nullptr; // the worker who is shown there

        REFLECT(ResourceAutoGeneratingData, (), targetModel, amountPerMinute, maxHoldable, workingPositionTransform,
                miningAnimationID, toolViewPrefab)
    };

    std::string id; // its key in the save
    Ref<Collider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler;
    Ref<TriggerExitHandler> triggerExitHandler;
    Vector2 convertPanelViewOffset;
    Vector2 convertingViewOffset;
    Asset<Sprite> icon;
    Asset<CurrencyModel> sourceType;
    int sourceReqAmount = 0;
    Asset<CurrencyModel> destType;
    int destGetAmount = 0;
    std::vector<ResourceAutoGeneratingData> autoGeneratingDatas;

    REFLECT(ResourceConverterComponent, IComponent, id, trigger, triggerEnterHandler, triggerExitHandler,
            convertPanelViewOffset, convertingViewOffset, icon, sourceType, sourceReqAmount, destType, destGetAmount,
            autoGeneratingDatas)
};

struct ResourceConverterGroup : ComponentGroup<ResourceConverterGroup, ResourceConverterComponent> {};

} // namespace Borvale
