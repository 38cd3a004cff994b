#pragma once

#include "borvale/data/assets/ILocateViewTargetable.h"

namespace Engine {
class Material;
} // namespace Engine

namespace Borvale {

// The name and look of one pair of sleighs.
class FastTravelPairPreset : public DataAsset, public ILocateViewTargetable {
public:
    Asset<Engine::Sprite> Sprite() const override { return sprite; }
    Color BgColor() const override { return iconBgColor; }
    // Of the seat.
    const Asset<Engine::Material>& Material() const { return material; }
    // Where the end that is built faces; the other faces the opposite way.
    float DirectionAngle() const { return directionAngle; }
    const std::string& ToString() const { return id; }

    REFLECT(FastTravelPairPreset, (DataAsset, ILocateViewTargetable), id, iconBgColor, material, sprite, directionAngle)

private:
    std::string id;
    Color iconBgColor;
    Asset<Engine::Material> material;
    Asset<Engine::Sprite> sprite;
    float directionAngle = 0;
};

} // namespace Borvale
