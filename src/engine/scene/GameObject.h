#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

#include <string>

namespace Engine {

// A thing in a scene: a name, a transform, components and child objects, all of which it owns.
class GameObject final : public Tracked {
public:
    // A new, active object: the last child of the parent, or at the top of the active scene.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // Ends it and its children at the end of the frame.
    void Destroy();

    // Its own flag, whatever its parents say.
    bool IsActiveSelf() const { return active; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool value);

    // The component wakes before this returns if the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    // The first component of that class or interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    // The same, but a miss throws.
    template <class T>
    T& RequireComponent() const {
        if (T* found = GetComponent<T>()) return *found;
        FailMissing(IdOf<T>());
    }

    // These search this object first, and inactive objects too.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetComponentInChildren<T>();
        return found;
    }

    // Visits this object's components of that class or interface. The visit may add components.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (size_t i = 0; i < components.size(); ++i)
            if (T* found = dynamic_cast<T*>(components[i].get())) visit(*found);
    }

    // Visits this object, then its descendants, parents first. The visit may add objects.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    // The descendant at a path such as "Body/RightHand"; null when there is none.
    GameObject* Find(std::string_view path) const;
    // Moves it to that place among its siblings.
    void SetSiblingIndex(size_t index);

    std::string name;
    std::string tag;
    Layer layer;
    Transform* const transform;

    REFLECT(GameObject, (), name, tag, layer, active)

private:
    friend class ObjectFile;
    friend class Scenes;
    friend class Transform;
    friend GameObject& Instantiate(const GameObject& original, Transform* parent);

    explicit GameObject(std::string name);
    // An object outside every scene. It stays asleep until it is put into one.
    static std::unique_ptr<GameObject> MakeDetached(std::string name);

    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    GameObject& Root();
    // Brings the tree's activity up to date and lets its components hear of it.
    void RefreshActivity();
    void PropagateActivity();
    void RefreshComponents();
    [[noreturn]] void FailMissing(TypeId component) const;

    bool active = true;
    bool isActiveInHierarchy = false;
    bool isScene = false; // the unseen root that holds a scene's objects
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
};

// A copy of the object and its children with the same local pose: the last child of the parent, or at the top of the
// active scene. References inside the original point into the copy.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

} // namespace Engine
