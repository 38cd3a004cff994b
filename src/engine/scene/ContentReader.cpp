/*
 * Resolves the object references and colour names in authored files, and fails at the place being
 * read when one leads nowhere.
 */
#include "engine/scene/ContentReader.h"

#include "engine/scene/Register.h"

namespace Engine {

Instance ContentReader::FindInScene(const std::string& objectPath, TypeId type) {
    if (!root) return Reader::FindInScene(objectPath, type);
    const std::string_view reference = objectPath;
    const size_t colon = reference.find(':');
    // "./Hand:Light" splits into the place "./Hand", below the current object, and the class
    // Light. A path without "./" starts at the root, and without a colon the field's own type is
    // sought.
    const std::string_view place = reference.substr(0, colon);

    const GameObject* object = nullptr;
    if (place == "/")
        object = root;
    else if (place == ".")
        object = current;
    else
        object = place.starts_with("./") ? current->Find(place.substr(2)) : root->Find(place);
    if (!object) Fail("there is no object \"{}\"", place);

    const TypeId wanted = colon == std::string_view::npos ? type : ConcreteType(reference.substr(colon + 1), type)->id;
    const Instance part = PartOf(*object, wanted);
    if (!part) Fail("\"{}\" has no {}", place, wanted->name);
    return part;
}

Color ContentReader::FindColor(std::string_view name) {
    const Json* entry = Assets::FindConstant("Palette", name);
    if (!entry) Fail("the palette has no colour \"{}\"", name);
    // A malformed entry is reported as a fault of the palette, not of the file that uses the
    // colour.
    Reader paletteReader("Palette.json", Mode::Content);
    const Inside inside(paletteReader, name);
    Color color;
    Serializer<Color>::Read(color, *entry, paletteReader);
    return color;
}

Instance PartOf(const GameObject& object, TypeId type) {
    if (type == IdOf<GameObject>()) return TypeRegistry::InstanceOf(object);
    // Goes by the real class of each component, so a base class matches too. The transform is the
    // first one tried.
    for (const auto& component : object.Components())
        if (const Instance part = TypeRegistry::InstanceOf(*component); part.type->Is(type)) return part;
    return {};
}

} // namespace Engine
