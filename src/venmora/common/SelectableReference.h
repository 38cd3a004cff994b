#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"
#include "venmora/common/Namespaces.h"

#include <iterator>
#include <memory>
#include <vector>

namespace Venmora::Common {

// A field that holds one plug-in of whichever subclass of T the author chose, or none (null or {} in content).
// It is reached as a list of none or one, `for (T& plugin : reference)`, or through As, so that every user skips an
// empty reference. In content: {"$type": "HarvestableCB_Shake", "shakeDuration": 0.2}.
template <class T>
class SelectableReference {
public:
    SelectableReference() = default;
    explicit SelectableReference(std::unique_ptr<T> plugin) : item(std::move(plugin)) {}

    T* begin() const { return item.get(); }
    T* end() const { return item.get() + (item ? 1 : 0); }
    explicit operator bool() const { return item != nullptr; }

    // Null when the plug-in is missing or of another kind.
    template <class Kind>
    Kind* As() const {
        return dynamic_cast<Kind*>(item.get());
    }

    static constexpr std::string_view Shorthand = "item";
    REFLECT(SelectableReference, (), index, item)

private:
    int index = -1; // the choice's place in an authoring tool's list; the game does not read it
    std::unique_ptr<T> item;
};

// A list of plug-ins as authored, where an entry may hold none (null or {}). Walking the list yields the plug-ins
// that are there, in order, so every user skips the empty entries. In content and saves it is the plain array of its
// entries.
template <class T>
class SelectableReferences {
public:
    using Entry = SelectableReference<T>;

    SelectableReferences() = default;
    explicit SelectableReferences(std::vector<Entry> entries) : entries(std::move(entries)) {}

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(typename std::vector<Entry>::const_iterator at, typename std::vector<Entry>::const_iterator end)
            : at(at), end(end) {
            SkipEmpty();
        }
        T& operator*() const { return *at->begin(); }
        T* operator->() const { return at->begin(); }
        Iterator& operator++() {
            ++at;
            SkipEmpty();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        void SkipEmpty() {
            while (at != end && !*at) ++at;
        }

        typename std::vector<Entry>::const_iterator at;
        typename std::vector<Entry>::const_iterator end;
    };

    Iterator begin() const { return {entries.begin(), entries.end()}; }
    Iterator end() const { return {entries.end(), entries.end()}; }

    // The plug-ins of that class or interface, in order.
    template <class Kind>
    std::vector<Kind*> OfKind() const {
        std::vector<Kind*> found;
        for (T& plugin : *this)
            if (auto* kind = dynamic_cast<Kind*>(&plugin)) found.push_back(kind);
        return found;
    }

private:
    friend struct Engine::Serializer<SelectableReferences>;

    std::vector<Entry> entries;
};

} // namespace Venmora::Common

namespace Engine {

template <class T>
struct Serializer<Venmora::Common::SelectableReferences<T>> {
    using List = Venmora::Common::SelectableReferences<T>;
    using Entries = Serializer<std::vector<typename List::Entry>>;

    static void Read(List& list, const Json& json, Reader& reader) { Entries::Read(list.entries, json, reader); }
    static void Write(const List& list, JsonWriter& writer) { Entries::Write(list.entries, writer); }
    static void Copy(List& list, const List& original, const CopyMap& copies) {
        Entries::Copy(list.entries, original.entries, copies);
    }
};

} // namespace Engine
