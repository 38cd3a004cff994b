#pragma once

// The field table of an authored or saved class, written once beside its declaration:
//
//     REFLECT(LifeTimeComponent, IComponent, enable, lifetime)
//     REFLECT(BorvaleSaveData, (ISaveData, IPersistentSaveData), tutorialQuestSaveData, ...)
//     REFLECT(BuildScene, (), sceneName)
//
// It names the class, its bases and its own stored fields, and belongs in a public section. A listed member function
// without parameters can be called by name, by an animation event for one. A class that adds neither a field nor a
// second base to a reflected class needs no table.
//
// A class may also name one field that content can give in place of the whole object:
//
//     static constexpr std::string_view Shorthand = "sceneName";     // "MainGame" for {"sceneName": "MainGame"}
//
// Serializer.h lists the types that a field can have and their forms in JSON.

#include <string_view>

namespace Engine {

class TypeRegistry;

template <class... Types>
struct TypeList {};

} // namespace Engine

#define REFLECT(Class, Bases, ...)                                                                                     \
    using ReflectedClass = Class;                                                                                      \
    using ReflectedBases = ::Engine::TypeList<REFLECT_UNWRAP(Bases)>;                                                  \
    template <class Table>                                                                                             \
    static void ListMembers([[maybe_unused]] Table& fieldTable) {                                                      \
        __VA_OPT__(REFLECT_RESCAN(REFLECT_MEMBERS(__VA_ARGS__)))                                                       \
    }

// Takes the parentheses off an argument that has them.
#define REFLECT_UNWRAP(list) REFLECT_VANISH(REFLECT_OPEN list)
#define REFLECT_OPEN(...) REFLECT_OPEN __VA_ARGS__
#define REFLECT_VANISH(...) REFLECT_VANISH_NOW(__VA_ARGS__)
#define REFLECT_VANISH_NOW(...) REFLECT_GONE_##__VA_ARGS__
#define REFLECT_GONE_REFLECT_OPEN

// One table entry for each of up to 64 members.
#define REFLECT_MEMBERS(member, ...)                                                                                   \
    fieldTable.template Add<&ReflectedClass::member>(#member);                                                         \
    __VA_OPT__(REFLECT_AGAIN REFLECT_PARENTHESES(__VA_ARGS__))
#define REFLECT_AGAIN() REFLECT_MEMBERS
#define REFLECT_PARENTHESES ()
#define REFLECT_RESCAN(...) REFLECT_RESCAN_16(REFLECT_RESCAN_16(REFLECT_RESCAN_16(__VA_ARGS__)))
#define REFLECT_RESCAN_16(...) REFLECT_RESCAN_4(REFLECT_RESCAN_4(REFLECT_RESCAN_4(REFLECT_RESCAN_4(__VA_ARGS__))))
#define REFLECT_RESCAN_4(...) REFLECT_RESCAN_1(REFLECT_RESCAN_1(REFLECT_RESCAN_1(REFLECT_RESCAN_1(__VA_ARGS__))))
#define REFLECT_RESCAN_1(...) __VA_ARGS__
