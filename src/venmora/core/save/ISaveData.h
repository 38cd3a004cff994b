#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

#include <memory>

namespace Venmora::Core {

// Marks a record of the save file. Every registered class that derives from it gets one, in the order of registration.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    REFLECT(ISaveData, ())

protected:
    ISaveData() = default;
};

// A record of which a part survives a reset.
class IPersistentSaveData {
public:
    virtual ~IPersistentSaveData() = default;

    // A new record of the same class that holds that part alone.
    virtual std::shared_ptr<ISaveData> CopyWhilePreservingPersistentData() const = 0;

    REFLECT(IPersistentSaveData, ())
};

} // namespace Venmora::Core
