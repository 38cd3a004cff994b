#pragma once

#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Engine {
class Type;
}

namespace Venmora::ECS {

// The canvases of the game scene, one of each class.
class Canvases : public Component {
public:
    // Null when the scene has none, and with a logged error when the class does not derive directly from AGameCanvas.
    AGameCanvas* GetCanvas(const Type& canvasType) const;

    // Empty when the scene has none of exactly that class.
    template <class T>
    Ref<T> Find() const {
        const void* field = FindField(IdOf<T>());
        return field ? *static_cast<const Ref<T>*>(field) : Ref<T>();
    }

    Ref<VirtualPadUI> virtualPadUI;
    Ref<DamageTextUI> damageTextUI;
    Ref<HitPointBarUI> playerHPUI;
    Ref<HarvestCanvas> harvestCanvas;
    Ref<Borvale::QuestCanvas> questCanvas;
    Ref<Borvale::ExplosiveCanvas> explosiveCanvas;
    Ref<Borvale::RandomItemCanvas> randomItemCanvas;
    Ref<Borvale::CollectionCanvas> collectionCanvas;
    Ref<Borvale::ComeHereCanvas> comeHereCanvas;
    Ref<Borvale::TutorialCanvas> tutorialCanvas;
    Ref<Borvale::FreezeVignateCanvas> freezeVignateCanvas;
    Ref<Borvale::InstantUpgradeCanvas> instantUpgradeCanvas;
    Ref<Borvale::ToolUpgradeCanvas> toolUpgradeCanvas;
    Ref<Borvale::ResourceConverterCanvas> resourceConverterCanvas;
    Ref<Borvale::FastTravelCanvas> fastTravelCanvas;
    Ref<Borvale::InventoryViewCanvas> inventoryViewCanvas;
    Ref<Borvale::SettingsCanvas> settingsCanvas;
    Ref<Borvale::CurrenciesCanvas> currenciesCanvas;
    Ref<Borvale::ZoomInOutCanvas> zoomInOutCanvas;

    REFLECT(Canvases, Component, virtualPadUI, damageTextUI, playerHPUI, harvestCanvas, questCanvas, explosiveCanvas,
            randomItemCanvas, collectionCanvas, comeHereCanvas, tutorialCanvas, freezeVignateCanvas,
            instantUpgradeCanvas, toolUpgradeCanvas, resourceConverterCanvas, fastTravelCanvas, inventoryViewCanvas,
            settingsCanvas, currenciesCanvas, zoomInOutCanvas)

private:
    // The Ref to that class; null when there is no such field.
    const void* FindField(TypeId canvas) const;
};

} // namespace Venmora::ECS
