#pragma once

#include "engine/base/Roster.h"
#include "engine/base/Service.h"
#include "engine/scene/GameObject.h"

#include <functional>

namespace Engine {

// A set of objects that are loaded and unloaded together.
class Scene : public Tracked {
public:
    const std::string& Name() const { return root->name; }
    // The object at a path such as "Canvases/Hud"; null when there is none.
    GameObject* Find(std::string_view path) const { return root->Find(path); }

private:
    friend class Scenes;

    std::unique_ptr<GameObject> root;
};

// Owns the loaded scenes and calls their components' callbacks. Loading, unloading and destroying take effect at the
// end of the frame.
class Scenes : public Service<Scenes> {
public:
    Scenes();
    ~Scenes();

    // The scene that new objects go to.
    static Scene& Active() { return *Current().active; }
    static void SetActive(Scene& scene) { Current().active = scene; }
    // A further, empty scene.
    static Scene& Create(std::string name);

    // Replaces every scene with scenes/<name>. A broken file throws at once and changes nothing.
    static Task<> LoadAsync(std::string name);
    static Task<> UnloadAsync(Ref<Scene> scene);

    // Puts the object at the top of that scene.
    static void Move(GameObject& object, Scene& scene);
    // The object survives every load from now on.
    static void KeepAcrossLoads(GameObject& object);

    // The first such component on an active object; null when there is none.
    template <class T>
    static T* FindComponent() {
        GameObject* found = FindObject([](const GameObject& object) { return object.GetComponent<T>() != nullptr; });
        return found ? found->GetComponent<T>() : nullptr;
    }
    // The first active object that the predicate accepts; null when there is none.
    static GameObject* FindObject(const std::function<bool(const GameObject&)>& predicate);

    // Fills an empty scene from the file of its name, at once.
    void Fill(Scene& scene);

    void StartNewComponents();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void EndFrame();
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();
    void UnloadAll();

private:
    friend class Component;
    friend class GameObject;
    friend GameObject& Instantiate(const GameObject& original, Transform* parent);

    // The components that use one of the update callbacks.
    struct PhaseRoster {
        Component::Phase phase;
        void (Component::*callback)();
        Roster<Component> first = {};
        Roster<Component> others = {};

        Roster<Component>& For(const Component& component) { return component.UpdatesFirst() ? first : others; }
        void Run();
    };

    static GameObject& ActiveRoot() { return *Active().root; }
    Scene& Add(std::unique_ptr<GameObject> root);
    void Unload(Scene& scene);
    static void End(GameObject& object);
    void Join(Component& component);
    void Leave(Component& component);
    void ForEachAwake(const std::function<void(Component&)>& visit);

    std::vector<std::unique_ptr<Scene>> scenes; // the first holds what is kept across loads
    Ref<Scene> active;
    std::unique_ptr<GameObject> nextScene;
    std::vector<Ref<Scene>> scenesToUnload;
    std::vector<Ref<GameObject>> objectsToDestroy;
    std::vector<Ref<Component>> componentsToStart;
    PhaseRoster fixedPhase{Component::FixedPhase, &Component::FixedUpdate};
    PhaseRoster updatePhase{Component::UpdatePhase, &Component::Update};
    PhaseRoster latePhase{Component::LatePhase, &Component::LateUpdate};
};

} // namespace Engine
