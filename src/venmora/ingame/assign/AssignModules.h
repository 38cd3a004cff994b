#pragma once

// The plug-ins that say what kind of assigner, assignee or target an entity is. Each entity has its own.

#include "engine/base/Tracked.h"
#include "engine/reflect/Reflect.h"
#include "venmora/ecs/hub/Forward.h"

#include <vector>

namespace Venmora::Ingame {

using Assignees = std::vector<AssigneeComponent*>;

class AAssignerModule : public Tracked {
public:
    REFLECT(AAssignerModule, ())
};

class AAssigneeModule : public Tracked {
public:
    REFLECT(AAssigneeModule, ())
};

// Holds a target's slots.
class AAssignTargetModule : public Tracked {
public:
    // A place for one worker.
    struct AAssignData {
        virtual ~AAssignData() = default;

        AssigneeComponent* assignee = nullptr; // null while it is free
    };
    using Slots = std::vector<AAssignData*>;

    virtual int AssignDataCount() const = 0;
    virtual Slots AssignDatas() = 0;
    // The slots that may be filled, best first.
    virtual Slots GetSortedAssignDatas(AGameSystem&, AssignerComponent&, const Assignees&, AssignTargetComponent&) {
        return AssignDatas();
    }

    REFLECT(AAssignTargetModule, ())

protected:
    template <class Slot>
    static Slots AsSlots(std::vector<Slot>& list) {
        Slots slots;
        slots.reserve(list.size());
        for (Slot& slot : list) slots.push_back(&slot);
        return slots;
    }
};

} // namespace Venmora::Ingame
