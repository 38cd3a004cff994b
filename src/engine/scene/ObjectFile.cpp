/*
 * Turns a JSON description into a detached tree of objects in two passes. Build walks the file
 * through Include, Apply and ApplyChildren, which recurse into templates and children, and applies
 * an include to the same object before the file's own members, so those win. Component fields are
 * only queued in pending on the way. ReadFields has to follow Build, once every component that a
 * Ref path can name exists.
 */
#include "engine/scene/ObjectFile.h"

#include "engine/scene/Register.h"

namespace Engine {
namespace {

template <class T>
T Read(const Json& json, Reader& reader) {
    T value{};
    Serializer<T>::Read(value, json, reader);
    return value;
}

Component& FindOrAddComponent(GameObject& object, const Type& type) {
    // The exact class is compared, so a component of a derived class does not count and another
    // one is added beside it.
    for (const auto& component : object.Components())
        if (TypeRegistry::InstanceOf(*component).type == &type) return *component;
    return object.AddComponent(std::unique_ptr<Component>(type.Create().As<Component>()));
}

} // namespace

std::unique_ptr<GameObject> ObjectFile::Build(const std::string& address) {
    // "templates/blocks/Block" gives the name "Block". Without a slash rfind returns npos, npos +
    // 1 wraps to 0 and the whole address is the name.
    auto root = GameObject::MakeDetached(address.substr(address.rfind('/') + 1));
    Include(*root, address);
    return root;
}

void ObjectFile::ReadFields() {
    // Runs in the order of queueing. A component described by both a template and its user is
    // listed twice, the template first, so the user's fields are written last.
    for (auto& [component, fields, reader] : pending)
        Engine::ReadFields(TypeRegistry::InstanceOf(*component), *fields, reader);
}

void ObjectFile::Include(GameObject& object, const std::string& address) {
    ContentReader reader(address);
    reader.root = &object;
    includeChain.push_back(address);
    Apply(object, Assets::Document(address), reader);
    includeChain.pop_back();
}

void ObjectFile::Apply(GameObject& object, const Json& json, ContentReader& reader) {
    if (const Json* include = json.Find("include")) {
        const Reader::Inside inside(reader, "include");
        for (const Json& each : include->If<Json::Array>() ? reader.Array(*include) : Json::Array{*include}) {
            const std::string& address = reader.String(each);
            if (!Assets::Exists(address)) reader.Fail("there is no template \"{}\"", address);
            // The chain holds only the files that are open now, so listing one template twice is
            // fine, while A including B including A fails.
            if (std::count(includeChain.begin(), includeChain.end(), address))
                reader.Fail("\"{}\" includes itself", address);
            Include(object, address);
        }
    }
    for (const auto& [name, value] : reader.Object(json)) {
        const Reader::Inside inside(reader, name);
        if (name == "tag")
            object.tag = reader.String(value);
        else if (name == "layer")
            object.layer = Read<Layer>(value, reader);
        else if (name == "active")
            object.active = reader.Bool(value);
        else if (name == "position")
            object.transform->SetLocalPosition(Read<Vector3>(value, reader));
        else if (name == "rotation")
            object.transform->SetLocalRotation(Read<Quaternion>(value, reader));
        else if (name == "scale")
            object.transform->SetLocalScale(Read<Vector3>(value, reader));
        else if (name == "components")
            ApplyComponents(object, value, reader);
        else if (name == "children")
            ApplyChildren(object, value, reader);
        else if (name != "include")
            reader.Fail("an object has no such member");
    }
}

void ObjectFile::ApplyComponents(GameObject& object, const Json& json, ContentReader& reader) {
    for (const auto& [name, fields] : reader.Object(json)) {
        const Reader::Inside inside(reader, name);
        reader.current = &object;
        // The reader is copied, because its root, current object and place in the file belong to
        // this entry and change as the walk goes on.
        pending.push_back(
            {&FindOrAddComponent(object, *reader.ConcreteType(name, IdOf<Component>())), &fields, reader});
    }
}

void ObjectFile::ApplyChildren(GameObject& object, const Json& json, ContentReader& reader) {
    for (const auto& [name, description] : reader.Object(json)) {
        const Reader::Inside inside(reader, name);
        // A missing "View" is added as a new child, but a missing "View/Icon" is an error, since a
        // path can only name something to change.
        GameObject* child = object.Find(name);
        if (!child && name.find('/') != std::string::npos) reader.Fail("there is no such object to change");
        Apply(child ? *child : object.Adopt(GameObject::MakeDetached(name)), description, reader);
    }
}

} // namespace Engine
