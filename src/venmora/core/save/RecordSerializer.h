#pragma once

#include "engine/reflect/Serializer.h"
#include "venmora/core/save/SaveData.h"

namespace Engine {

// A record is stored with its class, like a plug-in. Null reads as an empty entry. In a save, so does anything else
// that is no record, and a record whose data cannot be read is a fresh one of its class; both are faults.
template <>
struct Serializer<std::shared_ptr<Venmora::ISaveData>> : PlainSerializer<std::shared_ptr<Venmora::ISaveData>> {
    using Record = Venmora::ISaveData;

    // The record class that an element names; null for what is no record.
    static const Type* KindOf(const Detail::Tagged& tagged) {
        return tagged.type && !tagged.type->Is<Venmora::SaveData>() ? tagged.type : nullptr;
    }

    static void Read(std::shared_ptr<Record>& record, const Json& json, Reader& reader) {
        record.reset();
        if (json.IsNull()) return;
        const Detail::Tagged tagged = Detail::ReadTag(json, IdOf<Record>(), reader);
        const Type* kind = KindOf(tagged);
        if (!kind) {
            if (reader.IsStrict()) return;
            const Json* name = json.Find("recordType");
            if (!name) reader.Fail("expected a record, with a recordType");
            reader.Fail("there is no record of the kind {}", reader.String(*name));
        }
        const Instance fresh = kind->Create();
        record.reset(fresh.As<Record>());
        if (!tagged.fields) {
            if (!reader.IsStrict()) reader.Fail("the record has no recordData");
            return;
        }
        const Reader::Inside inside(reader, "recordData");
        ReadFields(fresh, *tagged.fields, reader);
    }
    static void Write(const std::shared_ptr<Record>& record, JsonWriter& writer) {
        record ? Detail::WriteTagged(TypeRegistry::InstanceOf(*record), writer) : writer.Null();
    }
};

} // namespace Engine
