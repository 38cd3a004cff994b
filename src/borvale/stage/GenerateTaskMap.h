#pragma once

#include "engine/scene/Template.h"
#include "venmora/common/Namespaces.h"

#include <functional>

namespace Borvale {

// What is to be spawned on one cell.
struct GenerateTask {
    bool HasProp() const { return !propIdentifier.empty(); }

    bool completed = false;      // spawned, and not taken away since
    bool hasToldBlocked = false; // the warning about what stood in its way has been logged
    Template<> blockPrefab;
    Template<> snowPrefab;
    Template<> propPrefab;
    std::string propIdentifier;
    int propNumber = 0;
};

// The tasks of a stage by line and cell. A slot that has been emptied stays so: its cell is never spawned again.
class GenerateTaskMap {
public:
    using Slot = std::shared_ptr<GenerateTask>;
    using Predicate = std::function<bool(const GenerateTask&)>;

    // Grows the map, with blank tasks, to hold that slot. A negative index throws.
    Slot& operator[](Vector2Int index);
    // Null for an empty slot and beyond the map.
    GenerateTask* Find(Vector2Int index) const;
    // The number of lines, and the length of the longest.
    Vector2Int Count() const;

    // These go line by line. A miss gives null, or (-1, -1).
    Slot Search(const Predicate& accepts) const;
    std::vector<Slot> Select(const Predicate& accepts) const;
    Vector2Int IndexOf(const Slot& task) const;

private:
    struct GenerateTaskMapRow {
        std::vector<Slot> ys;
    };

    std::vector<GenerateTaskMapRow> xs;
};

} // namespace Borvale
