#pragma once

#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class Sprite;
}

namespace Venmora::OutGame::Item {

// Defines something that the player can hold. Its id is its identity, and what a save file holds in its place.
class AItemModel : public DataAsset {
public:
    std::string StoredId() const override { return id; }

    // Whether both stand for the same item, whatever their classes.
    bool operator==(const AItemModel& other) const { return id == other.id; }
    // The same, but the classes must agree as well.
    bool Equals(const AItemModel& other) const { return typeid(*this) == typeid(other) && id == other.id; }

    std::string id;
    std::string itemName;
    Asset<Sprite> sprite;

    REFLECT(AItemModel, DataAsset, id, itemName, sprite)

protected:
    AItemModel() = default;
};

// Compares handles by id, where their own == asks for the very same asset. Two empty ones are the same.
inline bool IsSameItem(const Asset<AItemModel>& first, const Asset<AItemModel>& second) {
    return first && second ? *first == *second : !first && !second;
}

// An item that is held in amounts.
class IItemCountable {
public:
    virtual ~IItemCountable() = default;

    virtual int maxCount() const = 0;
    virtual std::string GetCountText(int amount) const = 0;
};

} // namespace Venmora::OutGame::Item
