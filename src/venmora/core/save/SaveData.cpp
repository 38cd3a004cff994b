#include "venmora/core/save/SaveData.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Worker.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/Reader.h"
#include "engine/reflect/TypeRegistry.h"
#include "venmora/common/SubClassGetter.h"
#include "venmora/core/save/RecordSerializer.h"
#include "venmora/core/save/SaveFileWriter.h"

namespace Venmora::Core {
namespace {

namespace fs = std::filesystem;

bool IsKind(const ISaveData* record, const std::type_info& kind) {
    return record && typeid(*record) == kind;
}

std::shared_ptr<ISaveData> FindIn(const std::vector<std::shared_ptr<ISaveData>>& records, const std::type_info& kind) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return IsKind(record.get(), kind); });
    return found == records.end() ? nullptr : *found;
}

// Whether the element names a kind of which a record was read already.
bool IsTaken(const std::vector<std::shared_ptr<ISaveData>>& records, const Json& element) {
    const Json* name = element.Find("recordType");
    const std::string* text = name ? name->If<std::string>() : nullptr;
    const Type* type = text ? TypeRegistry::Find(*text) : nullptr;
    return type && FindIn(records, *type->info);
}

// What a save file holds that can be used, and a line for each piece that had to be passed over: for a fault of the
// file, or for one of the game's own code that reads it.
struct SaveContents {
    std::vector<std::shared_ptr<ISaveData>> records;
    std::vector<std::string> faults;
    std::vector<std::string> gameFaults;
};

// Throws only when the text is no save at all: no object, or broken before its first record. Where it breaks later,
// the records read whole before the break are kept; a fault of the game's own code costs the record in which it was
// met, or, met between records, those after it. Of the records of one kind the first is read, and the others are
// passed over unread; the list is read element by element, so a long one never stands whole in memory.
SaveContents ParseRecords(std::string_view text) {
    using Records = Serializer<std::shared_ptr<ISaveData>>;
    Reader reader(std::string(SaveData::FILENAME), Reader::Mode::Save);
    SaveContents read;
    size_t index = 0;
    size_t duplicates = 0;
    const auto take = [&](std::string_view list, const Json& element) {
        if (list != "saveDatas") return;
        const size_t at = index++;
        const Reader::Inside inList(reader, "saveDatas");
        const Reader::Inside inElement(reader, at);
        if (IsTaken(read.records, element)) return void(++duplicates);
        std::shared_ptr<ISaveData> record;
        try {
            reader.Salvage([&] { Records::Read(record, element, reader); });
        } catch (const std::exception& fault) {
            return read.gameFaults.push_back(
                fmt::format("{}: saveDatas[{}]: the game could not read it: {}", SaveData::FILENAME, at, fault.what()));
        }
        if (record) read.records.push_back(std::move(record));
    };
    std::string broken;
    try {
        const Json rest = Json::Parse(text, take);
        reader.Object(rest); // what is no object is no save at all
        if (const Json* list = rest.Find("saveDatas")) {
            const Reader::Inside inList(reader, "saveDatas");
            reader.Salvage([&] { reader.Array(*list); });
        }
    } catch (const Json::Broken& error) {
        if (index == 0) throw;
        broken = fmt::format("{}: the text breaks off after {} {}: {}", SaveData::FILENAME, index,
                             index == 1 ? "record" : "records", error.what());
    } catch (const Reader::Failure&) {
        throw;
    } catch (const std::exception& fault) {
        read.gameFaults.push_back(fmt::format("{}: the game could not read it after {} {}: {}", SaveData::FILENAME,
                                              index, index == 1 ? "record" : "records", fault.what()));
    }
    read.faults = reader.Faults();
    if (!broken.empty()) read.faults.push_back(broken);
    if (duplicates > 0)
        read.faults.push_back(fmt::format("{}: left out {} {} of a kind read already", SaveData::FILENAME, duplicates,
                                          duplicates == 1 ? "record" : "records"));
    return read;
}

// Whether both are ordinary files, and no links to one, with the same inode or the same bytes. A link counts as no
// copy: what it names can be the file itself, or go away.
bool IsSameFile(const fs::path& path, const fs::path& other) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error)) || !fs::is_regular_file(fs::symlink_status(other, error)))
        return false;
    if (fs::equivalent(path, other, error)) return true;
    if (fs::file_size(path, error) != fs::file_size(other, error)) return false;
    try {
        return ReadFile(path) == ReadFile(other);
    } catch (const std::exception&) {
        return false;
    }
}

// Keeps the file under a name of its own, so that what could not be read can still be mended by hand. A link leaves
// the save where it is until the next save replaces it; a move takes it out of the way. A file that was kept at an
// earlier start, and met again before a save replaced it, is kept once.
void KeepAside(const fs::path& path, bool isMoved, std::string_view why) {
    fs::path kept = path.string() + ".bad";
    std::error_code error;
    for (int number = 1; fs::exists(fs::symlink_status(kept, error)); ++number) {
        if (IsSameFile(path, kept)) {
            if (isMoved) fs::remove(path, error);
            return Log::Warning("{} and is kept as {} already", why, kept.string());
        }
        kept = fmt::format("{}.bad.{}", path.string(), number);
    }
    if (isMoved) {
        fs::rename(path, kept, error);
    } else {
        fs::create_hard_link(path, kept, error);
        if (error) fs::copy_file(path, kept, error);
    }
    if (error) return Log::FileError("The save file could not be kept as {}: {}", kept.string(), error.message());
    Log::Warning("{} and was kept as {}", why, kept.string());
}

void Report(const std::vector<std::string>& faults) {
    constexpr size_t Shown = 10;
    for (size_t i = 0; i < std::min(faults.size(), Shown); ++i) Log::FileError("{}", faults[i]);
    if (faults.size() > Shown)
        Log::FileError("{} more pieces of the save file could not be read", faults.size() - Shown);
}

void ReportOnMainThread(const Ref<SaveData>& saveData, const std::exception_ptr& failure) {
    Scheduler::Post([saveData, failure] {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            if (saveData) saveData->onFailedSave(error);
        }
    });
}

} // namespace

SaveData::SaveData() = default;
SaveData::~SaveData() = default;

fs::path SaveData::FilePath() {
    return Application::DataFolder() / FILENAME;
}

void SaveData::ResetAll() {
    FinishWriting();
    std::error_code error; // what cannot be deleted, the next load keeps aside
    fs::remove(FilePath(), error);
    saveDatas.clear();
    CheckSaveDataCorrectness();
}

void SaveData::CheckSaveDataCorrectness() {
    for (const Type* type : SubClassGetter<ISaveData>().targetTypes)
        if (!type->Is<SaveData>() && !Find(*type->info)) saveDatas.emplace_back(type->Create().As<ISaveData>());
    std::erase(saveDatas, nullptr);
}

Task<> SaveData::Load() {
    FinishWriting();
    const fs::path path = FilePath();
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        ResetAll();
        co_return;
    }
    try {
        SaveContents read = ParseRecords(co_await RunOnWorker([path] { return ReadFile(path); }));
        saveDatas = std::move(read.records);
        Report(read.faults);
        for (const std::string& fault : read.gameFaults) Log::Error("{}", fault);
        if (!read.faults.empty() || !read.gameFaults.empty())
            KeepAside(path, false, "Not all of the save file could be read");
    } catch (const std::exception& failure) {
        Log::FileError("The save file could not be read: {}", failure.what());
        KeepAside(path, true, "The save file could not be read");
    }
    CheckSaveDataCorrectness();
}

bool SaveData::TrySave() {
    std::string text;
    Guarded([&] { text = Serialize(); });
    if (text.empty()) {
        onFailedSave(Error("Json string is null or empty."));
        return false;
    }
    if (!writer) writer = std::make_unique<SaveFileWriter>(FilePath(), std::bind_front(ReportOnMainThread, Ref(this)));
    writer->Write(std::move(text));
    return true;
}

void SaveData::FinishWriting() {
    if (writer) writer->WaitUntilIdle();
}

std::shared_ptr<ISaveData> SaveData::Find(const std::type_info& kind) const {
    return FindIn(saveDatas, kind);
}

void SaveData::ResetToPersistentPart(const std::type_info& kind) {
    const std::shared_ptr<ISaveData> old = Find(kind);
    const auto* persistent = dynamic_cast<const IPersistentSaveData*>(old.get());
    if (!persistent)
        return Log::Error("Reset<T> remainPersistent is true, but target save data is not IPersistentSaveData");
    saveDatas.push_back(persistent->CopyWhilePreservingPersistentData());
    std::erase(saveDatas, old);
}

void SaveData::ReplaceAll(const std::type_info& kind, std::shared_ptr<ISaveData> fresh) {
    std::erase_if(saveDatas, [&](const auto& record) { return IsKind(record.get(), kind); });
    saveDatas.push_back(std::move(fresh));
}

std::string SaveData::Serialize() {
    JsonWriter json;
    // A save is about as long as the last one.
    json.Reserve(lastLength + lastLength / 8);
    WriteFields(TypeRegistry::InstanceOf(*this), json);
    std::string text = json.Take();
    lastLength = text.size();
    return text;
}

} // namespace Venmora::Core
