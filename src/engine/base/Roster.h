#pragma once

#include <unordered_map>
#include <vector>

namespace Engine {

// The members that a service visits every frame, in the order in which they joined. A visit may add and remove members:
// one that has left is not reached, one that joins waits for the next visit.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (visitDepth == 0 && members.size() > 2 * places.size() + 16) CloseGaps();
        if (places.emplace(&member, members.size()).second) members.push_back(&member);
    }

    void Remove(T& member) {
        if (const auto place = places.extract(&member)) members[place.mapped()] = nullptr;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (visitDepth == 0 && members.size() > 2 * places.size()) CloseGaps();
        const Depth depth(visitDepth);
        for (size_t i = 0, count = members.size(); i < count; ++i)
            if (members[i]) visit(*members[i]);
    }

    size_t Size() const { return places.size(); }

private:
    struct Depth {
        explicit Depth(int& count) : count(++count) {}
        ~Depth() { --count; }
        int& count;
    };

    void CloseGaps() {
        std::erase(members, nullptr);
        for (size_t i = 0; i < members.size(); ++i) places[members[i]] = i;
    }

    std::vector<T*> members;
    std::unordered_map<T*, size_t> places;
    int visitDepth = 0;
};

} // namespace Engine
