#pragma once

#include "engine/base/Color.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Asset.h"

#include <span>
#include <vector>

namespace Engine {

class Texture;

// Values for a shader's uniforms, by name. A number also serves an int or a bool.
// In content: {"_Color": "red@0.5", "_Speed": 2, "_Rect": [0, 0, 1, 1], "_MainTex": "sprites/Glow.svg"}.
class PropertyBlock {
public:
    struct Property {
        std::string name;
        std::vector<float> numbers;
        Asset<Texture> texture;
    };

    void Set(std::string_view name, float value) { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, const Vector4& value) { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, const Color& value) { Set(name, value.ToVector()); }
    void Set(std::string_view name, const Matrix4& value) { Set(name, std::span(&value[0], 4)); }
    void Set(std::string_view name, std::span<const float> values);
    void Set(std::string_view name, std::span<const Vector4> values);
    void Set(std::string_view name, Asset<Texture> texture);

    // 0, white and empty for what is not set.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;

    // Null on a miss.
    const Property* Find(std::string_view name) const;
    bool IsEmpty() const { return entries.empty(); }

private:
    Property& Obtain(std::string_view name);

    std::vector<Property> entries;
};

template <class T>
struct Serializer;

// Declared here, since every folder that registers a renderer needs it.
template <>
struct Serializer<PropertyBlock> {
    static void Read(PropertyBlock& block, const Json& json, Reader& reader);
    static void Write(const PropertyBlock& block, JsonWriter& writer);
    static void Copy(PropertyBlock& block, const PropertyBlock& original, const CopyMap&) { block = original; }
};

} // namespace Engine
