#pragma once

#include "venmora/core/AMasterData.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Borvale {

class CollectionBuff;

// A keepsake that is found in chests and helps for good.
class CollectionItem : public DataAsset {
public:
    std::string saveKey;
    std::string displayName;
    std::string desc;
    Asset<Sprite> icon;
    Asset<CollectionBuff> buff;
    int maxCount = 2; // the duplicates that one upgrade takes

    REFLECT(CollectionItem, DataAsset, saveKey, displayName, desc, icon, buff, maxCount)
};

// The items that the game knows, or that one chest may hold.
class CollectionDatabase : public AMasterData {
public:
    std::vector<Asset<CollectionItem>> items;

    REFLECT(CollectionDatabase, AMasterData, items)
};

} // namespace Borvale
