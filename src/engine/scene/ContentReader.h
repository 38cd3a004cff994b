#pragma once

#include "engine/reflect/Reader.h"

namespace Engine {

class GameObject;

// The reader of authored files: it knows the palette and, in a template or scene, the objects of the file.
class ContentReader : public Reader {
public:
    explicit ContentReader(const std::string& address) : Reader(address + ".json", Mode::Content) {}

    Instance FindInScene(const std::string& objectPath, TypeId type) override;
    Color FindColor(std::string_view name) override;

    GameObject* root = nullptr;    // of the file being read
    GameObject* current = nullptr; // whose component is being read
};

// The object itself or its first component that is of that type; empty when there is none.
Instance PartOf(const GameObject& object, TypeId type);

} // namespace Engine
