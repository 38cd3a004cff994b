#pragma once

#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Borvale {

// What the panels show of one collection item.
struct CollectionUIData {
    // The value in its template, with one decimal at the most: "+12.5%".
    std::string Format(float value) const;

    std::string saveKey;
    std::string displayName;
    Asset<Sprite> icon;
    std::string desc;
    int currentLevel = 0;
    int currentCount = 0;
    int maxCount = 0;
    float initialValue = 0;
    float valueBefore = 0; // at this level
    float valueAfter = 0;  // at the next
    std::string valueDisplayTemplate;
};

} // namespace Borvale
