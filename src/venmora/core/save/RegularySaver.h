#pragma once

#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "venmora/core/save/SaveData.h"

namespace Venmora::Core {

// Saves at a fixed interval, also while the game is paused.
class RegularySaver : public Component {
public:
    Asset<SaveData> saveData;
    float interval = 5;

    REFLECT(RegularySaver, Component, saveData, interval)

private:
    void Update() override {
        counter += Time::UnscaledDeltaTime();
        if (counter < interval) return;
        counter = 0;
        saveData->TrySave();
    }

    float counter = 0;
};

} // namespace Venmora::Core
