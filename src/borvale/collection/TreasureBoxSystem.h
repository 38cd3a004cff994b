#pragma once

#include "borvale/data/save/BorvaleSaveData.h"
#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {

struct TreasureBoxComponent;

// Opens a chest when the player walks into it. One that was opened earlier in the run does not come back.
class TreasureBoxSystem : public AGameSystem {
public:
    explicit TreasureBoxSystem(const BorvaleSaveData& saveData) : treasureBoxData(saveData.treasureBoxData) {}

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Entity& entity);
    void OnTriggerEnter(Entity& entity, const Collider& other) const;
    bool IsOpened(const TreasureBoxComponent& box) const;
    void Open(const TreasureBoxComponent& box) const;

    Piece<BorvaleSaveData::TreasureBoxData> treasureBoxData;
};

} // namespace Borvale
