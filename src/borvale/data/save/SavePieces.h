#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Borvale {

// A nested record. The system that it is handed to keeps it, even when the whole record is replaced.
template <class T>
using Piece = std::shared_ptr<T>;

// The first entry with that id; null when there is none.
template <class Entry>
Entry* FindById(std::vector<Entry>& entries, std::string_view id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

// The same, but a missing entry is appended.
template <class Entry>
Entry& FindOrAddById(std::vector<Entry>& entries, const std::string& id) {
    Entry* found = FindById(entries, id);
    return found ? *found : entries.emplace_back(Entry{.id = id});
}

struct ExplosiveSaveData {
    bool isShowButton = false;

    REFLECT(ExplosiveSaveData, (), isShowButton)
};

struct FieldItemCollectSaveData {
    std::vector<std::string> collectedItemIDs;

    REFLECT(FieldItemCollectSaveData, (), collectedItemIDs)
};

// The boosts that are running.
struct InstantUpgradeSaveData {
    struct InstantUpgradeSaveDataEntry {
        std::string id;
        float remainTime = 0;

        REFLECT(InstantUpgradeSaveDataEntry, (), id, remainTime)
    };

    void Reset() { appliedUpgrades.clear(); }

    std::vector<InstantUpgradeSaveDataEntry> appliedUpgrades;

    REFLECT(InstantUpgradeSaveData, (), appliedUpgrades)
};

struct ResourceConverterSaveData {
    struct ResourceAutoGeneratingSaveData {
        std::string id; // of the currency that the slot produces
        bool assigned = false;
        int holdingAmount = 0;

        REFLECT(ResourceAutoGeneratingSaveData, (), id, assigned, holdingAmount)
    };

    std::string id;
    std::vector<Piece<ResourceAutoGeneratingSaveData>> autoGeneratingSaveDatas;

    REFLECT(ResourceConverterSaveData, (), id, autoGeneratingSaveDatas)
};

struct PositionSaveData {
    static constexpr float Nowhere = 999999;

    bool IsSet() const { return playerPos.x < Nowhere - 1; }

    Vector3 playerPos{Nowhere};
    Quaternion playerRot;

    REFLECT(PositionSaveData, (), playerPos, playerRot)
};

} // namespace Borvale
