/*
 * Keeps the loaded scenes as object trees and takes their components through starting, the three
 * update phases and destruction. Loads, unloads and destroyed objects wait in nextScene,
 * scenesToUnload and objectsToDestroy until EndFrame handles them. A component passes through Join
 * twice: first into componentsToStart, then, once started, into the rosters of the phases it uses.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/ObjectFile.h"

namespace Engine {
namespace {

std::unique_ptr<GameObject> ReadScene(const std::string& name) {
    ObjectFile file;
    auto root = file.Build("scenes/" + name);
    file.ReadFields();
    root->name = name;
    return root;
}

GameObject* FindActive(const GameObject& parent, const std::function<bool(const GameObject&)>& predicate) {
    for (const auto& child : parent.Children()) {
        // Skips the whole branch below an inactive object. The search is depth first, a parent
        // before its children.
        if (!child->IsActiveInHierarchy()) continue;
        if (predicate(*child)) return child.get();
        if (GameObject* found = FindActive(*child, predicate)) return found;
    }
    return nullptr;
}

} // namespace

Scenes::Scenes() {
    active = Add(GameObject::MakeDetached("KeptAcrossLoads"));
}

Scenes::~Scenes() {
    UnloadAll();
}

Scene& Scenes::Create(std::string name) {
    return Current().Add(GameObject::MakeDetached(std::move(name)));
}

Task<> Scenes::LoadAsync(std::string name) {
    // ReadScene finishes before nextScene is assigned, so a file that throws leaves an earlier
    // pending load in place.
    Current().nextScene = ReadScene(name);
    // Waits at least one frame, until EndFrame has moved nextScene out. A second load before that
    // replaces the first tree, and both callers wait for the later one.
    do co_await NextFrame();
    while (Current().nextScene);
}

Task<> Scenes::UnloadAsync(Ref<Scene> scene) {
    Current().scenesToUnload.push_back(scene);
    while (scene) co_await NextFrame();
}

void Scenes::Move(GameObject& object, Scene& scene) {
    // Going to the top of its own scene first keeps the world pose. Scene roots do not count as
    // transform parents, so changing the root afterwards leaves the local pose correct.
    object.transform->SetParent(nullptr);
    scene.root->Adopt(object.Detach()).RefreshActivity();
}

void Scenes::KeepAcrossLoads(GameObject& object) {
    Move(object, *Current().scenes.front());
}

GameObject* Scenes::FindObject(const std::function<bool(const GameObject&)>& predicate) {
    for (const auto& scene : Current().scenes)
        if (GameObject* found = FindActive(*scene->root, predicate)) return found;
    return nullptr;
}

void Scenes::Fill(Scene& scene) {
    const auto file = ReadScene(scene.Name());
    // Only the children move over; the root that was built from the file is dropped with the local
    // variable.
    for (auto& object : file->children) scene.root->Adopt(std::move(object));
    scene.root->PropagateActivity();
    scene.root->RefreshComponents();
}

void Scenes::StartNewComponents() {
    // Goes by index because Start may queue further components, which can reallocate the vector;
    // those are started in this same pass.
    for (size_t i = 0; i < componentsToStart.size(); ++i) {
        Component* component = componentsToStart[i].Get();
        // A component may be queued more than once before it starts; setting isStarted here makes
        // the later entries fall through.
        if (!component || !component->isRunning || std::exchange(component->isStarted, true)) continue;
        // With isStarted now true, Join fills the rosters instead of queueing again. It comes
        // before Start so that a Leave during Start finds the component there to remove.
        Join(*component);
        Guarded([&] { component->Start(); });
    }
    componentsToStart.clear();
}

void Scenes::FixedUpdate() {
    fixedPhase.Run();
}

void Scenes::Update() {
    updatePhase.Run();
}

void Scenes::LateUpdate() {
    latePhase.Run();
}

void Scenes::EndFrame() {
    for (size_t i = 0; i < objectsToDestroy.size(); ++i) {
        GameObject* object = objectsToDestroy[i].Get();
        // Empty when the object has already gone, for instance along with a parent destroyed
        // earlier in this loop.
        if (!object) continue;
        End(*object);
        // Detach hands over ownership, and dropping the result frees the object.
        object->Detach();
    }
    objectsToDestroy.clear();

    // The list is taken out first, so an unload requested from OnDestroy waits for the next frame
    // instead of changing the list in use. A scene listed twice is empty the second time.
    for (const Ref<Scene>& scene : std::exchange(scenesToUnload, {}))
        if (scene) Unload(*scene);

    if (!nextScene) return;
    while (scenes.size() > 1) Unload(*scenes.back());
    Add(std::move(nextScene));
}

void Scenes::NotifyFocus(bool hasFocus) {
    ForEachAwake([&](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Scenes::NotifyQuit() {
    ForEachAwake([](Component& component) { component.OnQuit(); });
}

void Scenes::UnloadAll() {
    nextScene.reset();
    while (!scenes.empty()) Unload(*scenes.back());
}

Scene& Scenes::Add(std::unique_ptr<GameObject> root) {
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>());
    scene.root = std::move(root);
    scene.root->isScene = true;
    // The first scene gives way to the next one added. After a load has unloaded the others,
    // Unload has fallen back to the first, so the new scene becomes active here.
    if (!active || active == scenes.front().get()) active = scene;
    scene.root->RefreshActivity();
    return scene;
}

void Scenes::Unload(Scene& scene) {
    End(*scene.root);
    std::erase_if(scenes, [&](const auto& each) { return each.get() == &scene; });
    if (!active && !scenes.empty()) active = *scenes.back();
}

// Everything but freeing the memory. Tasks go while what they hold is still there.
void Scenes::End(GameObject& object) {
    const auto forEachComponent = [&](auto visit) {
        object.ForEachInTree([&](GameObject& each) { each.ForEachComponent<Component>(visit); });
    };
    forEachComponent([](Component& component) { component.StopAllRoutines(); });
    Scheduler::Current().DropEnded();
    object.SetActive(false);
    forEachComponent([](Component& component) {
        // Components that never woke get no OnDestroy.
        if (component.isAwake) Guarded([&] { component.OnDestroy(); });
    });
    // A separate pass, so that every OnDestroy in the tree has run before the first component
    // expires.
    forEachComponent([](Component& component) { component.Expire(); });
    object.ForEachInTree([](GameObject& each) { each.Expire(); });
    Scheduler::Current().DropEnded();
}

void Scenes::Join(Component& component) {
    if (&component == component.transform) return;
    if (!component.isStarted) return componentsToStart.push_back(&component);
    for (PhaseRoster* roster : {&fixedPhase, &updatePhase, &latePhase})
        if (!(component.unusedPhases & roster->phase)) roster->For(component).Add(component);
}

void Scenes::Leave(Component& component) {
    // A component that has not started is in no roster; its queue entry is skipped by
    // StartNewComponents while it is not running.
    for (PhaseRoster* roster : {&fixedPhase, &updatePhase, &latePhase})
        if (component.isStarted && !(component.unusedPhases & roster->phase)) roster->For(component).Remove(component);
}

void Scenes::ForEachAwake(const std::function<void(Component&)>& visit) {
    // Gathered before any call, since a callback may change the tree that is being walked.
    std::vector<Component*> awake;
    for (const auto& scene : scenes)
        scene->root->ForEachInTree([&](GameObject& object) {
            for (const auto& component : object.components)
                if (component->isAwake) awake.push_back(component.get());
        });
    for (Component* component : awake) Guarded([&] { visit(*component); });
}

void Scenes::PhaseRoster::Run() {
    for (Roster<Component>* roster : {&first, &others})
        roster->ForEach([&](Component& component) {
            Guarded([&] { (component.*callback)(); });
            // Checked after the call: a phase found to be unused costs one call, and Join skips it
            // from then on.
            if (component.unusedPhases & phase) roster->Remove(component);
        });
}

} // namespace Engine
