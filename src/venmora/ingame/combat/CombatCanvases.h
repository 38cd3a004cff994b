#pragma once

// The canvases of the HitpointSystem.

#include "engine/scene/Template.h"
#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Venmora::Ingame {

// A number that floats up from a hit.
class DamageTextElement : public Component {
public:
    Ref<RectTransform> root;
    Ref<Text> damageText;

    REFLECT(DamageTextElement, Component, root, damageText)
};

// Keeps a stock of damage numbers.
class DamageTextUI : public AGameCanvas {
public:
    Ref<RectTransform> safeAreaFixer; // their parent
    Template<DamageTextElement> damageTextElementPrefab;
    int initPoolAmount = 50;

    std::vector<Ref<DamageTextElement>> damageTextElementPool;
    std::vector<Ref<DamageTextElement>> activateDamageTexts;

    REFLECT(DamageTextUI, AGameCanvas, safeAreaFixer, damageTextElementPrefab, initPoolAmount)
};

// Holds the hit-point bars of the characters.
class HitPointBarUI : public AGameCanvas {
public:
    Ref<RectTransform> root;

    std::vector<Ref<CommonBar>> hpBarPool; // the idle ones

    REFLECT(HitPointBarUI, AGameCanvas, root)
};

} // namespace Venmora::Ingame
