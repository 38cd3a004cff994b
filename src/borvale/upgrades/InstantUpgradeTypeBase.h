#pragma once

#include "engine/scene/Asset.h"
#include "venmora/ecs/hub/Forward.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Borvale {

// A boost that lasts for a while.
class InstantUpgradeTypeBase : public DataAsset {
public:
    virtual bool Equals(const InstantUpgradeTypeBase& other) const { return id == other.id; }
    // What it gives, as in "+50%".
    virtual std::string amountDesc() const = 0;
    virtual void Apply(AGameSystem& calledSystem) = 0;

    Asset<Sprite> icon;
    std::string id; // its key in the save
    std::string description;
    float duration = 10; // seconds

    REFLECT(InstantUpgradeTypeBase, DataAsset, icon, id, description, duration)
};

// A boost that is undone when its time is up.
class IInstantUpgradeDeprivable {
public:
    virtual ~IInstantUpgradeDeprivable() = default;

    virtual void OnDeprive(AGameSystem& calledSystem) = 0;
};

// A boost that has something to do in every frame in which it runs.
class IInstantUpgradeUpdatable {
public:
    virtual ~IInstantUpgradeUpdatable() = default;

    virtual void OnUpdate(float deltaTime) = 0;
};

} // namespace Borvale
