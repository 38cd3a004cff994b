#pragma once

#include "borvale/data/save/SavePieces.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

class FieldItemView;

// Gives the player the pick-ups that are walked into, and keeps them off the field for the rest of the run.
class FieldItemCollectSystem : public AGameSystem {
public:
    explicit FieldItemCollectSystem(Piece<FieldItemCollectSaveData> fieldItemCollectSaveData)
        : fieldItemCollectSaveData(std::move(fieldItemCollectSaveData)) {}

    void SetupEvents() override;

private:
    bool IsCollected(const std::string& id) const;
    void OnSpawnedEntity(Entity& entity);
    void OnPlayerEnter(Entity& entity, const Collider& other);
    void Celebrate(const FieldItemView& view) const;

    Piece<FieldItemCollectSaveData> fieldItemCollectSaveData;
};

} // namespace Borvale
