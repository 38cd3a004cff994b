#pragma once

#include "engine/reflect/Serializer.h"

#include <vector>

namespace Engine {

// A field whose reading has a fault of the code's own, whatever the text holds.
struct Faulty {};

template <>
struct Serializer<Faulty> : PlainSerializer<Faulty> {
    static void Read(Faulty&, const Json&, Reader&) { (void)std::vector<int>().at(0); }
    static void Write(const Faulty&, JsonWriter& writer) { writer.Null(); }
};

} // namespace Engine
