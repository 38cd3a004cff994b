#pragma once

#include "engine/scene/ContentReader.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// Builds the objects of a template or scene file. The file is one object, and every member is optional:
//
//     {
//         "include": "templates/blocks/Block",       // start from that template, or a list of them
//         "tag": "StickMan", "layer": "Block", "active": false,
//         "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
//         "components": { "BoxCollider": { "size": [3, 2, 3] } },      // by class; one of each to an object
//         "children": { "View": { ..an object like this one } }        // by name
//     }
//
// A component or child that the include has brought is changed field by field (a deep child can be named by its path);
// any other is added. A scene file has
// only "children". A Ref field is a path: "Body/RightHand" from the root of the file it is written in, "/" for that
// root,
// "." and "./Icon" from the component's own object. It finds the first component there that fits the field, or the one
// named after a colon: "Body:SphereCollider".
//
// All objects and components are made first and their fields are read afterwards, so files may refer to each other.
class ObjectFile {
public:
    // Makes the objects, detached from every scene.
    std::unique_ptr<GameObject> Build(const std::string& address);
    // Fills the fields of what was built.
    void ReadFields();

private:
    struct PendingComponent {
        Component* component;
        const Json* fields;
        ContentReader reader;
    };

    void Include(GameObject& object, const std::string& address);
    void Apply(GameObject& object, const Json& json, ContentReader& reader);
    void ApplyComponents(GameObject& object, const Json& json, ContentReader& reader);
    void ApplyChildren(GameObject& object, const Json& json, ContentReader& reader);

    std::vector<PendingComponent> pending;
    std::vector<std::string> includeChain;
};

} // namespace Engine
