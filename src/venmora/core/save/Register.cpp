#include "venmora/core/save/Register.h"

#include "engine/scene/Register.h"
#include "venmora/core/save/RegularySaver.h"

namespace Engine {

// A record is stored with its class, like a plug-in. What is no record reads as an empty entry.
template <>
struct Serializer<std::shared_ptr<Venmora::ISaveData>> : PlainSerializer<std::shared_ptr<Venmora::ISaveData>> {
    using Record = Venmora::ISaveData;

    static void Read(std::shared_ptr<Record>& record, const Json& json, Reader& reader) {
        const Detail::Tagged tagged = Detail::ReadTag(json, IdOf<Record>(), reader);
        if (!tagged.type || tagged.type->Is<Venmora::SaveData>()) return record.reset();
        const Instance fresh = tagged.type->Create();
        record.reset(fresh.As<Record>());
        if (tagged.fields) ReadFields(fresh, *tagged.fields, reader);
    }
    static void Write(const std::shared_ptr<Record>& record, JsonWriter& writer) {
        record ? Detail::WriteTagged(TypeRegistry::InstanceOf(*record), writer) : writer.Null();
    }
};

} // namespace Engine

namespace Venmora {

void RegisterSaveTypes(TypeRegistry& types) {
    types.Add<SaveData, RegularySaver>();
}

} // namespace Venmora
