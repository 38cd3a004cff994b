/*
 * Keeps shader values in a flat list that is searched by name. The Set overloads go through
 * Obtain, which adds a missing entry, while the getters use Find, which does not.
 */
#include "engine/render/PropertyBlock.h"

namespace Engine {

void PropertyBlock::Set(std::string_view name, std::span<const float> values) {
    // Replaces the numbers but leaves a texture of the same name in place, as setting a texture
    // leaves the numbers.
    Obtain(name).numbers.assign(values.begin(), values.end());
}

void PropertyBlock::Set(std::string_view name, std::span<const Vector4> values) {
    std::vector<float>& numbers = Obtain(name).numbers;
    numbers.clear();
    // Flattened to four floats each, so a Matrix4, passed as four vectors, takes 16.
    for (const Vector4& value : values) numbers.insert(numbers.end(), {value.x, value.y, value.z, value.w});
}

void PropertyBlock::Set(std::string_view name, Asset<Texture> texture) {
    Obtain(name).texture = std::move(texture);
}

float PropertyBlock::GetFloat(std::string_view name) const {
    const Property* property = Find(name);
    return property && !property->numbers.empty() ? property->numbers[0] : 0;
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Property* property = Find(name);
    // Three numbers are not taken as a colour without alpha: they too give white.
    if (!property || property->numbers.size() < 4) return Color::White();
    return {property->numbers[0], property->numbers[1], property->numbers[2], property->numbers[3]};
}

const PropertyBlock::Property* PropertyBlock::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Property::name);
    return found == entries.end() ? nullptr : &*found;
}

PropertyBlock::Property& PropertyBlock::Obtain(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Property::name);
    // Adding an entry can move the others, so a pointer from Find holds only until a new name is
    // set.
    return found == entries.end() ? entries.emplace_back(Property{std::string(name)}) : *found;
}

} // namespace Engine
