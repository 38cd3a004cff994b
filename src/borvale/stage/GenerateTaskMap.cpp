/*
 * Keeps one shared task per cell in rows that grow on demand and may differ in length. Only the
 * subscript grows the map; Find and the searches leave it as it is and pass over emptied slots.
 */
#include "borvale/stage/GenerateTaskMap.h"

#include "borvale/data/save/BlockSaveData.h"

namespace Borvale {

GenerateTaskMap::Slot& GenerateTaskMap::operator[](Vector2Int index) {
    // With 2 tasks in the row, y = 4 adds slots 2, 3 and 4. The row's storage may move as it
    // grows, so a slot reference must not be kept across a later call.
    std::vector<Slot>& slots = GrowTo(xs, index.x).ys;
    while (std::ssize(slots) <= index.y) slots.push_back(std::make_shared<GenerateTask>());
    return slots.at(index.y);
}

GenerateTask* GenerateTaskMap::Find(Vector2Int index) const {
    if (index.x < 0 || index.x >= std::ssize(xs)) return nullptr;
    const std::vector<Slot>& slots = xs[index.x].ys;
    return index.y >= 0 && index.y < std::ssize(slots) ? slots[index.y].get() : nullptr;
}

Vector2Int GenerateTaskMap::Count() const {
    size_t longest = 0;
    for (const GenerateTaskMapRow& row : xs) longest = std::max(longest, row.ys.size());
    return {xs.size(), longest};
}

GenerateTaskMap::Slot GenerateTaskMap::Search(const Predicate& accepts) const {
    const std::vector<Slot> accepted = Select(accepts);
    return accepted.empty() ? nullptr : accepted.front();
}

std::vector<GenerateTaskMap::Slot> GenerateTaskMap::Select(const Predicate& accepts) const {
    std::vector<Slot> accepted;
    for (const GenerateTaskMapRow& row : xs)
        for (const Slot& task : row.ys)
            if (task && accepts(*task)) accepted.push_back(task);
    return accepted;
}

Vector2Int GenerateTaskMap::IndexOf(const Slot& task) const {
    for (size_t line = 0; line < xs.size(); ++line) {
        const std::vector<Slot>& slots = xs[line].ys;
        // Compares the pointers, not what the tasks hold, so an equal copy is not found.
        if (const auto found = std::ranges::find(slots, task); found != slots.end())
            return {line, found - slots.begin()};
    }
    return {-1, -1};
}

} // namespace Borvale
