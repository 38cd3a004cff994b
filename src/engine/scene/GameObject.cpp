/*
 * Keeps the tree of objects and tells components when their activity may have changed. An object
 * is built detached and asleep, joined to a parent by Adopt and woken by RefreshActivity, which
 * updates the flags of the whole tree before it refreshes the components. Adopt and Detach leave
 * activity alone, so their caller has to refresh it afterwards. Instantiate takes the same path
 * with a copied tree.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

auto PlaceOf(std::vector<std::unique_ptr<GameObject>>& objects, const GameObject* object) {
    return std::find_if(objects.begin(), objects.end(), [&](const auto& each) { return each.get() == object; });
}

} // namespace

// The transform becomes the first component, and the list owns it. Instantiate counts on that
// place.
GameObject::GameObject(std::string name) : name(std::move(name)), transform(new Transform()) {
    AddComponent(std::unique_ptr<Component>(transform));
}

std::unique_ptr<GameObject> GameObject::MakeDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    GameObject& object = (parent ? *parent->gameObject : Scenes::ActiveRoot()).Adopt(MakeDetached(std::move(name)));
    object.RefreshActivity();
    return object;
}

void GameObject::Destroy() {
    Scenes::Current().objectsToDestroy.emplace_back(this);
}

void GameObject::SetActive(bool value) {
    active = value;
    RefreshActivity();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    // Refers to the component, not to its slot, so it stays valid when Awake adds more components
    // and the list grows.
    Component& added = *components.emplace_back(std::move(component));
    added.gameObject = this;
    added.transform = transform;
    added.Refresh();
    return added;
}

// The first child whose name matches decides: a later namesake is not tried when the rest of the
// path fails below it.
GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& siblings = parent->children;
    const auto from = PlaceOf(siblings, this);
    const auto to = siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size() - 1));
    // In A, B, C, D, moving A to 2 rotates the first three and gives B, C, A, D; moving D to 1
    // gives A, D, B, C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->parent = this;
    child->transform->MarkStale();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    const auto place = PlaceOf(parent->children, this);
    // Taken out of its slot first, because erasing a filled slot would destroy this object.
    std::unique_ptr<GameObject> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

GameObject& GameObject::Root() {
    return parent ? parent->Root() : *this;
}

void GameObject::RefreshActivity() {
    // Without a parent only a scene's root can be active, which keeps detached trees asleep.
    if (isActiveInHierarchy == (active && (parent ? parent->isActiveInHierarchy : isScene))) return;
    // The whole tree has its new state before the first callback runs.
    PropagateActivity();
    RefreshComponents();
}

void GameObject::PropagateActivity() {
    isActiveInHierarchy = active && (parent ? parent->isActiveInHierarchy : isScene);
    // A child that is switched off itself is inactive before and after, and so is everything below
    // it.
    for (const auto& child : children)
        if (child->active) child->PropagateActivity();
}

void GameObject::RefreshComponents() {
    // Goes by index, since a callback may add components.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    // A callback may move a child away; then its place holds the next one.
    for (size_t i = 0; i < children.size();) {
        GameObject* child = children[i].get();
        child->RefreshComponents();
        if (i < children.size() && children[i].get() == child) ++i;
    }
}

void GameObject::FailMissing(TypeId component) const {
    Fail("\"{}\" has no {}", name, component->name);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    CopyMap copies;
    std::vector<std::pair<Instance, Instance>> pairs;
    const auto match = [&](const Tracked& from, const Tracked& to) {
        pairs.emplace_back(copies[&from] = TypeRegistry::InstanceOf(to), TypeRegistry::InstanceOf(from));
    };
    const auto copyTree = [&](const auto& self, const GameObject& from) -> std::unique_ptr<GameObject> {
        auto object = GameObject::MakeDetached({});
        match(from, *object);
        match(*from.transform, *object->transform);
        // Slot 0 is the transform, which MakeDetached has already made.
        for (size_t i = 1; i < from.components.size(); ++i) {
            const Instance blank = TypeRegistry::InstanceOf(*from.components[i]).type->Create();
            match(*from.components[i], object->AddComponent(std::unique_ptr<Component>(blank.As<Component>())));
        }
        for (const auto& child : from.children) object->Adopt(self(self, *child));
        return object;
    };

    auto tree = copyTree(copyTree, original);
    // By now each object and component has its copy, so a reference to a later sibling can be
    // mapped as well. The tree is still asleep, so Awake will find the fields filled.
    for (const auto& [to, from] : pairs) CopyFields(to, from, copies);
    GameObject& copy = (parent ? *parent->gameObject : Scenes::ActiveRoot()).Adopt(std::move(tree));
    copy.RefreshActivity();
    return copy;
}

} // namespace Engine
