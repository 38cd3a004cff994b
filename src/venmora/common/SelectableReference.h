#pragma once

#include "engine/base/TypeId.h"
#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

#include <memory>

namespace Venmora::Common {

// A field that holds one plug-in of whichever subclass of T the author chose, or none.
// In content: {"$type": "HarvestableCB_Shake", "shakeDuration": 0.2}.
template <class T>
struct SelectableReference {
    int index = -1; // the choice's place in an authoring tool's list; the game does not read it
    std::unique_ptr<T> item;

    T* operator->() const {
        if (!item) FailEmpty(IdOf<T>());
        return item.get();
    }
    explicit operator bool() const { return item != nullptr; }

    // Null when the plug-in is missing or of another kind.
    template <class Kind>
    Kind* As() const {
        return dynamic_cast<Kind*>(item.get());
    }

    static constexpr std::string_view Shorthand = "item";
    REFLECT(SelectableReference, (), index, item)
};

} // namespace Venmora::Common
