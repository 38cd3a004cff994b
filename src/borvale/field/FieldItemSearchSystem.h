#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

class BV_ResourceData;

// Keeps a distance marker on each item that an antenna has found, until it is picked up.
class FieldItemSearchSystem : public AGameSystem {
public:
    explicit FieldItemSearchSystem(const BV_ResourceData& resources);

    void SetupEvents() override;

private:
    void OnGameStart() const;
    void OnGetFieldItem(const FieldItemComponent& item) const;
    void OnStartSearchFieldItem(const Asset<InventoryItemModel>& model) const;

    float fieldItemSearchDistance;
};

} // namespace Borvale
