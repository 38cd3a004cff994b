#pragma once

#include "venmora/common/Namespaces.h"

#include <algorithm>
#include <vector>

namespace Venmora::ECS {

// References from one component to others, in order of arrival and without duplicates.
template <class T>
class ECSComponentList {
public:
    int Count() const { return static_cast<int>(currentList.size()); }
    const std::vector<T*>& Items() const { return currentList; }
    auto begin() const { return currentList.begin(); }
    auto end() const { return currentList.end(); }

    // Whether it is in the list afterwards, which only null is not.
    bool Add(T* target) {
        if (target && !Contains(target)) currentList.push_back(target);
        return target != nullptr;
    }

    // Whether it was in the list.
    bool Remove(const T* target) { return std::erase(currentList, target) > 0; }

    // Removes nothing when one of the targets is null.
    void Remove(const std::vector<T*>& targets) {
        if (Holds(targets, nullptr)) return;
        if (&targets == &currentList) return Clear();
        std::erase_if(currentList, [&](const T* each) { return Holds(targets, each); });
    }

    void Clear() { currentList.clear(); }

    // From the last to the first. The callback may remove elements.
    template <class Callback>
    void InverseForeach(Callback&& callback) const {
        for (size_t i = currentList.size(); i > 0; i = std::min(i - 1, currentList.size()))
            callback(*currentList[i - 1]);
    }

    // Up to that many from the end, in list order.
    std::vector<T*> Get(int count) const { return {end() - std::clamp(count, 0, Count()), end()}; }

    // The first match; null when there is none.
    template <class Predicate>
    T* Find(Predicate&& match) const {
        const auto found = std::find_if(begin(), end(), [&](T* each) { return match(*each); });
        return found == end() ? nullptr : *found;
    }

    template <class Predicate>
    bool Exists(Predicate&& match) const {
        return Find(match) != nullptr;
    }

    bool Contains(const T* target) const { return Holds(currentList, target); }

private:
    static bool Holds(const std::vector<T*>& list, const T* target) {
        return std::find(list.begin(), list.end(), target) != list.end();
    }

    std::vector<T*> currentList;
};

} // namespace Venmora::ECS
