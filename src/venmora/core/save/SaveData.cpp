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
#include "venmora/core/save/SaveFileWriter.h"

namespace Venmora::Core {
namespace {

namespace fs = std::filesystem;

bool IsKind(const ISaveData* record, const std::type_info& kind) {
    return record && typeid(*record) == kind;
}

// All of the file's records, or an exception.
std::vector<std::shared_ptr<ISaveData>> ParseRecords(std::string_view text) {
    SaveData parsed;
    Reader reader(std::string(SaveData::FILENAME), Reader::Mode::Save);
    ReadFields(TypeRegistry::InstanceOf(parsed), Json::Parse(text), reader);
    return std::move(parsed.saveDatas);
}

// Moves the file out of the next save's way, so that it can still be mended by hand.
void SetAside(const fs::path& path) {
    fs::path kept = path.string() + ".bad";
    for (int number = 1; fs::exists(kept); ++number) kept = fmt::format("{}.bad.{}", path.string(), number);
    fs::rename(path, kept);
    Log::Warning("The save file could not be read and was kept as {}", kept.string());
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
    fs::remove(FilePath());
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
    try {
        if (fs::exists(path))
            saveDatas = ParseRecords(co_await RunOnWorker([path] { return ReadFile(path); }));
        else
            ResetAll();
    } catch (const std::exception& error) {
        Log::Exception(error);
        Guarded([&] { SetAside(path); });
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
    const auto found = std::ranges::find_if(saveDatas, [&](const auto& record) { return IsKind(record.get(), kind); });
    return found == saveDatas.end() ? nullptr : *found;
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
