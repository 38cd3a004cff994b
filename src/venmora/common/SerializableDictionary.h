#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"
#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common {

template <class Key, class Value>
struct SerializableDictionaryElement {
    Key key{};
    Value value{};

    REFLECT(SerializableDictionaryElement, (), key, value)
};

// A small map that keeps its entries in the order in which they came. Stored data may hold a key twice; a lookup then
// finds the first. A lookup that misses gives null, and an element stays in place until one is added or removed.
//
// In content: {"wood": 3, ..}, with a text or an address for each key. In a save: {"elementList": [{"key", "value"}]}.
template <class Key, class Value>
class SerializableDictionary {
public:
    using Element = SerializableDictionaryElement<Key, Value>;

    int Count() const { return static_cast<int>(elementList.size()); }
    bool ContainsKey(const Key& key) const { return GetElement(key) != nullptr; }

    // The value type's default on a miss, which inserts nothing.
    const Value& operator[](const Key& key) const {
        static const Value missing{};
        const Element* element = GetElement(key);
        return element ? element->value : missing;
    }

    const Element* GetElement(const Key& key) const { return FindFirst(&Element::key, key); }
    Element* GetElement(const Key& key) { return const_cast<Element*>(FindFirst(&Element::key, key)); }
    Element* GetElementKey(const Key& key) { return GetElement(key); }

    template <std::same_as<Value> Wanted>
        requires(!std::same_as<Key, Wanted>)
    Element* GetElement(const Wanted& value) {
        return const_cast<Element*>(FindFirst(&Element::value, value));
    }

    Element* GetFromIndex(int index) { return index >= 0 && index < Count() ? &elementList[index] : nullptr; }

    // False, and no change, when the key is there already.
    bool Add(Key key, Value value) { return Add({std::move(key), std::move(value)}); }
    bool Add(Element element) {
        if (ContainsKey(element.key)) return false;
        elementList.push_back(std::move(element));
        return true;
    }

    // A key that is there keeps its place.
    void SetElement(Key key, Value value) {
        if (Element* element = GetElement(key))
            element->value = std::move(value);
        else
            elementList.push_back({std::move(key), std::move(value)});
    }

    bool RemoveKey(const Key& key) {
        const Element* element = GetElement(key);
        if (element) elementList.erase(elementList.begin() + (element - elementList.data()));
        return element != nullptr;
    }

    // From the last element to the first, so the action may remove the one it is given.
    template <class Action>
    void ForEach(Action&& action) {
        for (size_t i = elementList.size(); i-- > 0;) action(elementList.at(i));
    }

    template <class Action>
    void ForEach(Action&& action) const {
        for (size_t i = elementList.size(); i-- > 0;) action(elementList.at(i));
    }

    // The accepted element that is nearest the end.
    template <class Predicate>
    Element* Search(Predicate&& accepts) {
        const auto found = std::find_if(elementList.rbegin(), elementList.rend(), accepts);
        return found == elementList.rend() ? nullptr : &*found;
    }

    // The accepted elements, from the last to the first.
    template <class Predicate>
    std::vector<const Element*> FindAllElement(Predicate&& accepts) const {
        std::vector<const Element*> found;
        ForEach([&](const Element& element) {
            if (accepts(element)) found.push_back(&element);
        });
        return found;
    }

    static std::string GetString_KeyInList(const Key& key) { return TextOf(key); }
    static std::string GetString_ValueInList(const Value& value) { return TextOf(value); }

    std::vector<Element> elementList;

    REFLECT(SerializableDictionary, (), elementList)

private:
    template <class Part>
    const Element* FindFirst(Part Element::* part, const Part& wanted) const {
        for (const Element& element : elementList)
            if (Matches(element.*part, wanted)) return &element;
        return nullptr;
    }

    template <class T>
    static bool Matches(const T& stored, const T& wanted) {
        return stored == wanted;
    }

    // Two assets of one class that a save could not tell apart are the same key; an empty one matches nothing.
    template <class T>
    static bool Matches(const Asset<T>& stored, const Asset<T>& wanted) {
        if (!stored || !wanted) return false;
        if (stored == wanted) return true;
        const DataAsset& first = *stored.Owner();
        const DataAsset& second = *wanted.Owner();
        const std::string id = first.StoredId();
        return typeid(first) == typeid(second) && !id.empty() && id == second.StoredId();
    }

    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (requires { value.Owner()->StoredId(); })
            return value ? value.Owner()->StoredId() : "";
        else
            return fmt::format("{}", value);
    }
};

} // namespace Venmora::Common

namespace Engine {

template <class Key, class Value>
struct Serializer<Venmora::Common::SerializableDictionary<Key, Value>> {
    using Dictionary = Venmora::Common::SerializableDictionary<Key, Value>;

    static Instance Of(const Dictionary& map) { return {&TypeOf<Dictionary>(), const_cast<Dictionary*>(&map)}; }

    // The short form changes the entries that are there, so that a template can override one of them.
    static void Read(Dictionary& map, const Json& json, Reader& reader) {
        if (!reader.IsStrict() || json.Find("elementList")) return ReadFields(Of(map), json, reader);
        for (const auto& [name, value] : reader.Object(json)) {
            const Reader::Inside inside(reader, name);
            Key key{};
            Serializer<Key>::Read(key, Json{name}, reader);
            map.Add(key, Value{});
            Serializer<Value>::Read(map.GetElement(key)->value, value, reader);
        }
    }
    static void Write(const Dictionary& map, JsonWriter& writer) { WriteFields(Of(map), writer); }
    static void Copy(Dictionary& map, const Dictionary& original, const CopyMap& copies) {
        CopyFields(Of(map), Of(original), copies);
    }
};

} // namespace Engine
