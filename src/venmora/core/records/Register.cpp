/*
 * Registers the record classes with their utilities; SaveData creates missing records only for
 * registered classes that derive from ISaveData.
 */
#include "venmora/core/records/Register.h"

#include "engine/scene/Register.h"
#include "venmora/core/records/LoginInfoRecord.h"
#include "venmora/core/records/PlayTimeRecord.h"

namespace Venmora {

void RegisterRecordTypes(TypeRegistry& types) {
    types.Add<LoginInfoSaveData, LoginInfoRecordUtility, PlayTimeSaveData, PlayTimeCounter, PlayTimeRecordUtility>();
}

} // namespace Venmora
