#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"

namespace Engine {

// Names one field of one object below an animator.
struct AnimatedField {
    enum class Kind : uint8_t {
        Floats,   // a float, a vector or a colour
        Rotation, // keyed in Euler degrees
        Integer,
        Flag,
        Active, // the object's own flag
        Other,  // anything else, which jumps from key to key
    };

    std::string objectPath; // "." for the animator's own object
    const Type* componentType = nullptr;
    const Field* field = nullptr; // both null for the active flag
    Kind kind = Kind::Active;
    int numberCount = 1;

    bool CanBlend() const { return kind == Kind::Floats || kind == Kind::Rotation || kind == Kind::Integer; }
    bool operator==(const AnimatedField&) const = default;
};

// What such a field can be set to.
struct AnimatedValue {
    Vector4 numbers;
    const void* other = nullptr; // for Kind::Other: a value of the field's type
};

} // namespace Engine
