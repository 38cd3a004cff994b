#pragma once

#include "venmora/ecs/system/AGameSystem.h"

namespace Borvale {
class BorvaleSaveData;
}

namespace Venmora::OutGame {

// Counts the progress of the running missions into their records, and announces each that reaches its goal. It must
// come before every other system that listens to missions.
class MissionCountSystem : public AGameSystem {
public:
    explicit MissionCountSystem(std::shared_ptr<Borvale::BorvaleSaveData> record)
        : borvaleSaveData(std::move(record)) {}

    void SetupEvents() override;

    const std::shared_ptr<Borvale::BorvaleSaveData> borvaleSaveData; // for the count types to read

private:
    using Mission = Asset<AMissionDefinition>;

    void OnStartedMissionCount(const Mission& definition, const std::shared_ptr<AMissionSaveData>& saveData);
    void OnMissionProgressed(const Mission& mission, int amount);
    void OnForceChangeMissionProgress(const Mission& mission, int count);
    void OnEndedMissionCount(const Mission& definition);

    // The record of the oldest running mission of the same name; null when there is none.
    AMissionSaveData* FindRecord(const Mission& mission) const;
    void CheckMissionComplete(const Mission& mission, AMissionSaveData& record) const;
};

} // namespace Venmora::OutGame
