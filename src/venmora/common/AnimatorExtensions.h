#pragma once

// Lets code hear of an animator's states. A state reports only what the behaviours listed on it ask for.

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common {

// What a component on the animator's object implements to be told.
class IAnimationCompletedHandler {
public:
    virtual ~IAnimationCompletedHandler() = default;

    virtual void OnAnimationCompleted(AnimatorName state) = 0;
};

class IStateEnterHandler {
public:
    virtual ~IStateEnterHandler() = default;

    virtual void OnStateEnter(AnimatorName state) = 0;
};

class IStateExitHandler {
public:
    virtual ~IStateExitHandler() = default;

    virtual void OnStateExit(AnimatorName state) = 0;
};

// Reports the end of its state's clip once for each entry, also when the clip loops.
class AnimationCompleteHandler : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { isPlaying = true; }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    bool isPlaying = false;
};

class StateEnterHandler : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

class StateExitHandler : public StateMachineBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

// The components that turn those reports into events.
class AnimationCompleteHandlerBehaviour : public Component, public IAnimationCompletedHandler {
public:
    void OnAnimationCompleted(AnimatorName state) override { callback(state); }

    Event<AnimatorName> callback;
};

class StateEnterHandlerBehaviour : public Component, public IStateEnterHandler {
public:
    void OnStateEnter(AnimatorName state) override { callback(state); }

    Event<AnimatorName> callback;
};

class StateExitHandlerBehaviour : public Component, public IStateExitHandler {
public:
    void OnStateExit(AnimatorName state) override { callback(state); }

    Event<AnimatorName> callback;
};

// The callback of that receiver on the animator's object, which gets one if it has none.
template <class Receiver>
Event<AnimatorName>& StateCallbackOf(Animator& animator) {
    auto* receiver = animator.gameObject->GetComponent<Receiver>();
    return receiver ? receiver->callback : animator.gameObject->AddComponent<Receiver>().callback;
}

// Each takes what Event::Subscribe takes:
//
//     ListenAnimationComplete(*animator, this, [this](AnimatorName state) { if (state == "Hide") Close(); });
void ListenAnimationComplete(Animator& animator, auto... subscriber) {
    StateCallbackOf<AnimationCompleteHandlerBehaviour>(animator).Subscribe(std::move(subscriber)...);
}

void ListenStateEnter(Animator& animator, auto... subscriber) {
    StateCallbackOf<StateEnterHandlerBehaviour>(animator).Subscribe(std::move(subscriber)...);
}

void ListenStateExit(Animator& animator, auto... subscriber) {
    StateCallbackOf<StateExitHandlerBehaviour>(animator).Subscribe(std::move(subscriber)...);
}

} // namespace Venmora::Common
