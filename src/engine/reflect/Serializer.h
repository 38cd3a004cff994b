#pragma once

// How each type of field is read, written and copied. The forms in JSON:
//
//     bool, numbers, std::string     as they are
//     enum                           its name or its number; written as the number
//     vectors                        [x, y, z] or {"x": ..}, or one number for all; written as the object
//     Quaternion                     Euler degrees [x, y, z] or {"x": .., "w": ..}; written as the object
//     Color                          "#rrggbb", "#rrggbbaa" or a palette name; "ink@0.5" sets the alpha
//     AnimationCurve                 see there
//     std::vector, std::optional     an array; the value or null
//     std::map<std::string, T>       an object; its entries are added to those that are there
//     reflected class, shared_ptr    an object of its fields
//     std::unique_ptr<Base>          {"$type": "Class", ..fields} or null; written, and also read, as
//                                    {"recordType": "Namespace.Class", "recordData": {..fields}}
//     std::vector<unique_ptr<Base>>  an array of those, or {"Class": {..fields}, ..}, which changes the element of
//                                    that class where there is one
//     Ref<T>                         a path to an object of the same file (scene/ObjectFile.h)
//     Asset<T>, Template<T>          an address (scene/Assets.h)
//
// Any other type joins by specialising Serializer.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Ref.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/Reader.h"
#include "engine/reflect/TypeRegistry.h"

#include <map>
#include <optional>
#include <span>
#include <utility>

namespace Engine {

// The general case is a reflected class.
template <class T>
struct Serializer {
    static_assert(requires { typename T::ReflectedClass; }, "this type has neither a REFLECT table nor a Serializer");

    static Instance Of(const T& value) { return {&TypeOf<T>(), const_cast<T*>(&value)}; }
    static void Read(T& value, const Json& json, Reader& reader) { ReadFields(Of(value), json, reader); }
    static void Write(const T& value, JsonWriter& writer) { WriteFields(Of(value), writer); }
    static void Copy(T& value, const T& original, const CopyMap& copies) {
        CopyFields(Of(value), Of(original), copies);
    }
};

// Base of the serializer of a value that is copied by assignment and, unless it says otherwise, never saved.
template <class T>
struct PlainSerializer {
    static void Write(const T&, JsonWriter&) { Fail("A {} cannot be saved", IdOf<T>()->name); }
    static void Copy(T& value, const T& original, const CopyMap&) { value = original; }
};

namespace Detail {

void ReadComponents(std::span<float> components, const Json& json, Reader& reader);
void WriteComponents(std::span<const float> components, JsonWriter& writer);
size_t ReadEnumeratorIndex(std::span<const std::string_view> names, const Json& json, Reader& reader);

// The class that a tagged object names, and where its fields are. No type for null, or for an unknown one in a save.
struct Tagged {
    const Type* type = nullptr;
    const Json* fields = nullptr;
};
Tagged ReadTag(const Json& json, TypeId base, Reader& reader);
void WriteTagged(Instance instance, JsonWriter& writer);

// "Shape::Box" for a value that has a name, "(Shape)7" for one that has none.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    return TemplateArgument(__PRETTY_FUNCTION__);
}

template <class T>
constexpr auto NamedEnumerators() {
    if constexpr (requires { Enumerators(T()); }) {
        return Enumerators(T());
    } else {
        std::array<T, 16> values{};
        for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<T>(i);
        return values;
    }
}

} // namespace Detail

template <>
struct Serializer<bool> : PlainSerializer<bool> {
    static void Read(bool& value, const Json& json, Reader& reader) { value = reader.Bool(json); }
    static void Write(bool value, JsonWriter& writer) { writer.Bool(value); }
};

template <std::integral T>
struct Serializer<T> : PlainSerializer<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        const int64_t number = reader.Integer(json);
        if (!std::in_range<T>(number)) reader.Fail("{} is out of range", number);
        value = static_cast<T>(number);
    }
    static void Write(T value, JsonWriter& writer) { writer.Integer(value); }
};

template <>
struct Serializer<float> : PlainSerializer<float> {
    static void Read(float& value, const Json& json, Reader& reader) { value = reader.Number(json); }
    static void Write(float value, JsonWriter& writer) { writer.Number(value); }
};

template <>
struct Serializer<std::string> : PlainSerializer<std::string> {
    static void Read(std::string& value, const Json& json, Reader& reader) { value = reader.String(json); }
    static void Write(const std::string& value, JsonWriter& writer) { writer.String(value); }
};

// Enumerators from 0 to 15 are known by name. An enum with others lists them all in a function Enumerators(T) beside
// it.
template <class T>
    requires std::is_enum_v<T>
struct Serializer<T> : PlainSerializer<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        static constexpr auto values = Detail::NamedEnumerators<T>();
        static constexpr auto names = []<size_t... Index>(std::index_sequence<Index...>) {
            return std::array{Detail::EnumeratorName<values[Index]>()...};
        }(std::make_index_sequence<values.size()>());
        value = json.IsNumber() ? static_cast<T>(reader.Integer(json))
                                : values[Detail::ReadEnumeratorIndex(names, json, reader)];
    }
    static void Write(T value, JsonWriter& writer) { writer.Integer(static_cast<int64_t>(value)); }
};

template <glm::length_t Size, class Component>
struct Serializer<glm::vec<Size, Component>> : PlainSerializer<glm::vec<Size, Component>> {
    static void Read(glm::vec<Size, Component>& value, const Json& json, Reader& reader) {
        Vector4 components;
        for (int i = 0; i < Size; ++i) components[i] = value[i];
        Detail::ReadComponents({&components.x, Size}, json, reader);
        value = components;
    }
    static void Write(const glm::vec<Size, float>& value, JsonWriter& writer) {
        Detail::WriteComponents({&value.x, Size}, writer);
    }
};

template <>
struct Serializer<Quaternion> : PlainSerializer<Quaternion> {
    static void Read(Quaternion& value, const Json& json, Reader& reader);
    static void Write(const Quaternion& value, JsonWriter& writer);
};

template <>
struct Serializer<Color> : PlainSerializer<Color> {
    static void Read(Color& value, const Json& json, Reader& reader);
};

template <>
struct Serializer<AnimationCurve> : PlainSerializer<AnimationCurve> {
    static void Read(AnimationCurve& value, const Json& json, Reader& reader);
};

// An optional or a shared_ptr: at most one T, of exactly that class.
template <class Holder, class T>
struct HolderSerializer {
    static T& Fill(Holder& value) {
        if constexpr (std::same_as<Holder, std::optional<T>>)
            return value ? *value : value.emplace();
        else
            return value ? *value : *(value = std::make_shared<T>());
    }
    static void Write(const Holder& value, JsonWriter& writer) {
        value ? Serializer<T>::Write(*value, writer) : writer.Null();
    }
    static void Copy(Holder& value, const Holder& original, const CopyMap& copies) {
        value.reset();
        if (original) Serializer<T>::Copy(Fill(value), *original, copies);
    }
};

template <class T>
struct Serializer<std::optional<T>> : HolderSerializer<std::optional<T>, T> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        json.IsNull() ? value.reset() : Serializer<T>::Read(Serializer::Fill(value), json, reader);
    }
};

// A nested record is never null.
template <class T>
struct Serializer<std::shared_ptr<T>> : HolderSerializer<std::shared_ptr<T>, T> {
    static void Read(std::shared_ptr<T>& value, const Json& json, Reader& reader) {
        Serializer<T>::Read(Serializer::Fill(value), json, reader);
    }
};

// An owned object of any registered subclass of T.
template <class T>
struct Serializer<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& value, const Json& json, Reader& reader) {
        const Detail::Tagged tagged = Detail::ReadTag(json, IdOf<T>(), reader);
        if (!tagged.type) return value.reset();
        ReadAs(*tagged.type, value, tagged.fields, reader);
    }
    // Changes the object that is there when it has that class.
    static void ReadAs(const Type& type, std::unique_ptr<T>& value, const Json* fields, Reader& reader) {
        if (!Holds(value, type)) value.reset(type.Create().As<T>());
        if (fields) ReadFields(TypeRegistry::InstanceOf(*value), *fields, reader);
    }
    static bool Holds(const std::unique_ptr<T>& value, const Type& type) {
        return value && TypeRegistry::InstanceOf(*value).type == &type;
    }
    static void Write(const std::unique_ptr<T>& value, JsonWriter& writer) {
        value ? Detail::WriteTagged(TypeRegistry::InstanceOf(*value), writer) : writer.Null();
    }
    static void Copy(std::unique_ptr<T>& value, const std::unique_ptr<T>& original, const CopyMap& copies) {
        if (!original) return value.reset();
        const Instance from = TypeRegistry::InstanceOf(*original);
        const Instance copy = from.type->Create();
        value.reset(copy.As<T>());
        CopyFields(copy, from, copies);
    }
};

template <class T>
struct Serializer<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, Reader& reader) {
        if constexpr (requires { &Serializer<T>::ReadAs; })
            if (const auto* members = json.If<Json::Object>()) return ReadByClass(list, *members, reader);
        const Json::Array& elements = reader.Array(json);
        list = std::vector<T>(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            const Reader::Inside inside(reader, i);
            reader.Salvage([&] { Serializer<T>::Read(list[i], elements[i], reader); });
        }
    }
    static void ReadByClass(std::vector<T>& list, const Json::Object& members, Reader& reader) {
        for (const auto& [name, fields] : members) {
            const Reader::Inside inside(reader, name);
            const Type* type = reader.ConcreteType(name, IdOf<typename T::element_type>());
            if (!type) continue;
            auto same =
                std::find_if(list.begin(), list.end(), [&](T& each) { return Serializer<T>::Holds(each, *type); });
            Serializer<T>::ReadAs(*type, same == list.end() ? list.emplace_back() : *same, &fields, reader);
        }
    }
    static void Write(const std::vector<T>& list, JsonWriter& writer) {
        writer.BeginArray();
        for (const T& element : list) Serializer<T>::Write(element, writer);
        writer.EndArray();
    }
    static void Copy(std::vector<T>& list, const std::vector<T>& original, const CopyMap& copies) {
        list = std::vector<T>(original.size());
        for (size_t i = 0; i < list.size(); ++i) Serializer<T>::Copy(list[i], original[i], copies);
    }
};

template <class T, class Less>
struct Serializer<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const Json& json, Reader& reader) {
        for (const auto& [name, value] : reader.Object(json)) {
            const Reader::Inside inside(reader, name);
            reader.Salvage([&] { Serializer<T>::Read(map[name], value, reader); });
        }
    }
    static void Write(const Map& map, JsonWriter& writer) {
        writer.BeginObject();
        for (const auto& [name, value] : map) {
            writer.Name(name);
            Serializer<T>::Write(value, writer);
        }
        writer.EndObject();
    }
    static void Copy(Map& map, const Map& original, const CopyMap& copies) {
        map.clear();
        for (const auto& [name, value] : original) Serializer<T>::Copy(map[name], value, copies);
    }
};

template <class T>
struct Serializer<Ref<T>> : PlainSerializer<Ref<T>> {
    using Referent = T;

    static void Bind(Ref<T>& value, Instance target) {
        T* object = target.As<T>();
        value = object ? Ref<T>(object, target.As<Tracked>()->GetLifetime()) : Ref<T>();
    }
    static void Read(Ref<T>& value, const Json& json, Reader& reader) {
        Bind(value, json.IsNull() ? Instance() : reader.FindInScene(reader.String(json), IdOf<T>()));
    }
    static void Copy(Ref<T>& value, const Ref<T>& original, const CopyMap& copies) {
        const auto copy = copies.find(original.GetLifetime().lock().get());
        if (copy == copies.end())
            value = original;
        else
            Bind(value, copy->second);
    }
};

} // namespace Engine
