/*
 * Builds the save of a new run from a fresh record, so whatever is not copied here falls back to
 * its default.
 */
#include "borvale/data/save/BorvaleSaveData.h"

namespace Borvale {

std::shared_ptr<ISaveData> BorvaleSaveData::CopyWhilePreservingPersistentData() const {
    auto next = std::make_shared<BorvaleSaveData>();
    *next->collectionSaveData = *collectionSaveData;
    // Copied member by member, because assigning the whole struct would copy the inner pointer and
    // leave both saves sharing one quest record.
    next->tutorialQuestSaveData->tutorialQuestProgress = tutorialQuestSaveData->tutorialQuestProgress;
    *next->tutorialQuestSaveData->currentQuestSaveData = *tutorialQuestSaveData->currentQuestSaveData;
    *next->explosiveSaveData = *explosiveSaveData;
    *next->whistleSaveData = *whistleSaveData;
    return next;
}

} // namespace Borvale
