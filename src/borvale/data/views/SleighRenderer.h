#pragma once

#include "borvale/data/assets/FastTravelPairPreset.h"
#include "engine/scene/Component.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Borvale {

// The parts of one end of a sleigh pair that the game moves, shows and colours.
class SleighRenderer : public Component, public ILocateViewTargetable {
public:
    Asset<Engine::Sprite> Sprite() const override { return data->Sprite(); }
    Color BgColor() const override { return data->BgColor(); }

    Asset<FastTravelPairPreset> data;
    Ref<GameObject> nonBuiltViewRoot;
    Ref<Transform> playerSittingRoot;
    Ref<SpriteRenderer> nonBuiltView_Icon;
    Ref<SpriteRenderer> nonBuiltView_Dotline;
    Ref<GameObject> builtViewRoot;
    Ref<Transform> sleighViewRoot; // what drives off
    Ref<Renderer> chairRenderer;

    REFLECT(SleighRenderer, Component, data, nonBuiltViewRoot, playerSittingRoot, nonBuiltView_Icon,
            nonBuiltView_Dotline, builtViewRoot, sleighViewRoot, chairRenderer)
};

} // namespace Borvale
