/*
 * Keeps the list of running missions in gameStat and moves their records by four hub events. A
 * start adds an instance with its own counter, a progress event adds to the count, a forced change
 * replaces it, and an end removes the instance. Reaching the goal raises the end event that this
 * system itself listens to, so a mission is taken off the list in one place, whoever ends it.
 * Progress looks a mission up by name, but the end looks it up by definition.
 */
#include "venmora/outgame/mission/MissionCountSystem.h"

#include "venmora/outgame/mission/MissionInstance.h"

namespace Venmora::OutGame {

void MissionCountSystem::SetupEvents() {
    gameEvent->onStartedMissionCount.Subscribe(this, &MissionCountSystem::OnStartedMissionCount);
    gameEvent->onMissionProgressed.Subscribe(this, &MissionCountSystem::OnMissionProgressed);
    gameEvent->onForceChangeMissionProgress.Subscribe(this, &MissionCountSystem::OnForceChangeMissionProgress);
    gameEvent->onEndedMissionCount.Subscribe(this, &MissionCountSystem::OnEndedMissionCount);
}

void MissionCountSystem::OnStartedMissionCount(const Mission& definition,
                                               const std::shared_ptr<AMissionSaveData>& saveData) {
    // Held here as well, since the mission may be over before this returns.
    const auto instance = std::make_shared<MissionInstance>(definition, saveData, nullptr);
    // Must come before the counter starts, because progress reaches the record through this list.
    gameStat->missionInstances.push_back(instance);
    // Without a count type, only what is told to advance it directly does so.
    for (const AMissionCountTypeAttribute& countType : definition->missionCountTypeAttribute)
        instance->countTypeAttributeInstance = countType.CreateCopy();
    if (!instance->countTypeAttributeInstance) return;

    AMissionCountTypeAttribute& counter = *instance->countTypeAttributeInstance;
    counter.system = this;
    counter.targetDefinition = definition;
    counter.SetCountEvent();
    counter.OnStartedMissionCount(*this);
    // With a goal of 3 and a state that already measures 5, the count becomes 5 and the mission
    // ends inside this call.
    if (const auto* total = dynamic_cast<const IMissionTotalCountable*>(&counter))
        OnForceChangeMissionProgress(definition, total->TotalCount());
}

void MissionCountSystem::OnMissionProgressed(const Mission& mission, int amount) {
    AMissionSaveData* record = FindRecord(mission);
    if (!record || record->isCompleted) return;
    record->progressCount += amount;
    CheckMissionComplete(mission, *record);
}

// Unlike added progress, this also reaches a completed record, and a count below the goal clears
// its flag again.
void MissionCountSystem::OnForceChangeMissionProgress(const Mission& mission, int count) {
    AMissionSaveData* record = FindRecord(mission);
    if (!record) return;
    record->progressCount = count;
    CheckMissionComplete(mission, *record);
}

void MissionCountSystem::OnEndedMissionCount(const Mission& definition) {
    auto& running = gameStat->missionInstances;
    const auto found = std::ranges::find(running, definition, &MissionInstance::missionDefinition);
    if (found == running.end()) return;
    // The counter unsubscribes first, since erasing the instance may destroy it.
    if (const auto& counter = (*found)->countTypeAttributeInstance) counter->DeleteCountEvent();
    running.erase(found);
}

AMissionSaveData* MissionCountSystem::FindRecord(const Mission& mission) const {
    for (const auto& instance : gameStat->missionInstances)
        if (instance->missionDefinition->missionName == mission->missionName) return instance->missionSaveData.get();
    return nullptr;
}

void MissionCountSystem::CheckMissionComplete(const Mission& mission, AMissionSaveData& record) const {
    record.isCompleted = record.progressCount >= mission->goalCount;
    // Comes last, because OnEndedMissionCount erases the instance that holds the record.
    if (record.isCompleted) gameEvent->onEndedMissionCount(mission);
}

} // namespace Venmora::OutGame
