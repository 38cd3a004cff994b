#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Task.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

class GameObject;
class Transform;

// A piece of behaviour or data on a scene object, which owns it. Subclasses override the callbacks they need; what a
// callback throws is logged, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in its scene: between OnEnable and OnDisable.
    bool IsRunning() const { return isRunning; }

    // Runs the routine up to its first pause now, then once a frame until it ends or the object is deactivated.
    // On an inactive object it logs an error instead.
    TaskHandle StartRoutine(TaskHandle routine);
    void StopAllRoutines() { routineOwner.Expire(); }

    // To be called by whoever has written fields through the field table, as an animation does.
    void NotifyFieldsChanged();

    GameObject* gameObject = nullptr; // both set from before Awake
    Transform* transform = nullptr;

    REFLECT(Component, (), enabled)

protected:
    // Once, when the fields are filled and the object is first active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, at the start of the first frame in which it is running.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only after Awake. The rest of the scene is still there.
    virtual void OnDestroy() {}
    virtual void OnFieldsChanged() {}
    // For a component that watches its transform; see Transform::Watch.
    virtual void OnTransformChanged() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    // A clean quit, before anything is destroyed.
    virtual void OnQuit() {}
    // Whether it is updated before the components that do not say so.
    virtual bool UpdatesFirst() const { return false; }

private:
    friend class GameObject;
    friend class Scenes;
    friend class Transform;

    // The defaults strike the component off their phase, so that it costs nothing from then on.
    virtual void FixedUpdate() { unusedPhases |= FixedPhase; }
    virtual void Update() { unusedPhases |= UpdatePhase; }
    virtual void LateUpdate() { unusedPhases |= LatePhase; }

    // Calls whichever of Awake, OnEnable and OnDisable is due.
    void Refresh();

    enum Phase : uint8_t { FixedPhase = 1, UpdatePhase = 2, LatePhase = 4 };

    bool enabled = true;
    bool isAwake = false;
    bool isStarted = false;
    bool isRunning = false;
    uint8_t unusedPhases = 0;
    Tracked routineOwner;
};

} // namespace Engine
