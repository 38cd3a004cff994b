#pragma once

#include "engine/base/Event.h"
#include "engine/base/Task.h"
#include "engine/scene/Asset.h"
#include "venmora/core/save/ISaveData.h"

namespace Venmora::Core {

class SaveFileWriter;

// All of the player's progress: one record of each kind, and the file that they are kept in. Owners change their
// records in place; only TrySave writes.
class SaveData : public DataAsset, public ISaveData {
public:
    static constexpr std::string_view FILENAME = "SaveData.dat";

    SaveData();
    ~SaveData() override;

    static std::filesystem::path FilePath();

    // The first record of exactly that class; null when there is none.
    template <class T>
    std::shared_ptr<T> GetSaveData() {
        if constexpr (std::same_as<T, SaveData>)
            return std::static_pointer_cast<SaveData>(shared_from_this());
        else
            return std::static_pointer_cast<T>(Find(typeid(T)));
    }

    // Puts a new record in place of the old one, at the end of the list. Whoever holds the old one keeps it.
    template <class T>
    void ResetSaveData(bool remainPersistent) {
        remainPersistent ? ResetToPersistentPart(typeid(T)) : ReplaceAll(typeid(T), std::make_shared<T>());
    }

    // Deletes the file and starts every record afresh.
    void ResetAll();
    // Adds a fresh record of each missing kind and drops empty entries.
    void CheckSaveDataCorrectness();

    // A file that cannot be read is logged and set aside, and the records stay as they were.
    Task<> Load();
    // Takes a snapshot now and writes it in the background. False when no snapshot could be taken.
    bool TrySave();
    // Returns once every requested write has ended.
    void FinishWriting();

    std::vector<std::shared_ptr<ISaveData>> saveDatas;
    // Raised on the main thread. The file is then still the last good one.
    Event<const std::exception&> onFailedSave;

    REFLECT(SaveData, (DataAsset, ISaveData), saveDatas)

private:
    std::shared_ptr<ISaveData> Find(const std::type_info& kind) const;
    void ResetToPersistentPart(const std::type_info& kind);
    void ReplaceAll(const std::type_info& kind, std::shared_ptr<ISaveData> fresh);
    std::string Serialize();

    std::unique_ptr<SaveFileWriter> writer; // made by the first save
    size_t lastLength = 0;                  // of the last save, to make room for the next
};

} // namespace Venmora::Core
