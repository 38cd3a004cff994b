/*
 * Moves one animator through its controller's states, calls behaviours and clip events on the way,
 * and writes the pose once at the end of a step. Step enters a requested or default state, then
 * Advance spends the seconds across the transitions that fall due. Time counts passes through the
 * clip, so 2.25 is a quarter into the third. Behaviours and events may rewind the machine in the
 * middle of a step, which makes state null; the bool results carry that up, and a caller must
 * return at once on false.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/reflect/Serializer.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// Bounds a step in which transitions lead round in a circle.
constexpr int MostTransitionsInStep = 16;

} // namespace

StateMachine::StateMachine(Animator& animator) : animator(animator), controller(animator.controller) {
    for (const auto& [name, parameter] : controller->parameters) parameters.push_back(parameter.initialValue);
    // Only states with behaviours get an entry. Notify makes the same test before it calls at(),
    // which throws for a missing key.
    for (const auto& [name, each] : controller->states)
        if (!each.behaviours.empty())
            Serializer<decltype(each.behaviours)>::Copy(behaviours[&each], each.behaviours, {});
}

void StateMachine::SetParameter(AnimatorName name, float value) {
    const auto index = IndexOf(name);
    // Only a real change wakes a resting machine; NaN and infinity are ignored.
    if (index && std::isfinite(value) && std::exchange(parameters[*index], value) != value) isAtRest = false;
}

float StateMachine::Parameter(AnimatorName name) const {
    const auto index = IndexOf(name);
    return index ? parameters[*index] : 0;
}

void StateMachine::Request(AnimatorName name, float normalizedFade) {
    const State* next = controller->FindState(name);
    if (!next) return Log::Error("The animator of \"{}\" has no state \"{}\"", animator.gameObject->name, name.Text());
    // Asking for the state that is playing cancels a pending request instead of restarting it,
    // unless its clip has finished. IsFinished needs a state, and has one here because next equals
    // it.
    requested = next == state && !IsFinished() ? nullptr : next;
    // The fade is a share of the next clip: 0.25 of a 2 second clip takes 0.5 seconds.
    requestedFade = normalizedFade * MotionOf(*next).clip->length;
    isAtRest = false;
}

void StateMachine::Step(float seconds) {
    if (isAtRest) return;
    if (!pose) pose.emplace(*controller, *animator.gameObject);
    if (!state && !requested) requested = &controller->states.at(controller->defaultState);
    if (requested && !Enter(*std::exchange(requested, nullptr), requestedFade)) return;
    if (!Advance(seconds)) return;
    // An exit that is still ahead prevents rest: with an exit time of 3, a clip that ended at 1
    // must go on counting.
    isAtRest = IsFinished() && fadeLeft <= 0 && !requested && !NextExit().transition;
    ShowPose();
}

void StateMachine::Rewind() {
    state = requested = nullptr;
    time = 0;
    hasShownPose = isAtRest = false;
}

std::optional<size_t> StateMachine::IndexOf(AnimatorName parameter) const {
    const auto index = controller->FindParameter(parameter);
    if (!index)
        Log::Error("The animator of \"{}\" has no parameter \"{}\"", animator.gameObject->name, parameter.Text());
    return index;
}

const AnimatorController::Motion& StateMachine::MotionOf(const State& of) const {
    if (!of.clipParameterIndex) return of.motions.front();
    const float last = static_cast<float>(of.motions.size() - 1);
    // With three motions, 1.6 picks index 2, 7 is clamped to 2 and -1 to 0.
    return of.motions[std::lround(std::clamp(parameters[*of.clipParameterIndex], 0.0f, last))];
}

StateMachine::Exit StateMachine::NextExit() const {
    Exit soonest;
    const auto consider = [&](const Transition& transition) {
        for (const auto& condition : transition.conditions)
            if (!condition.Holds(parameters[condition.parameter])) return;
        double due = transition.exitTime.value_or(time);
        // A looping clip meets a missed exit time again in a later pass: 0.75 at time 2.5 becomes
        // 0.75 + 2 = 2.75. In any other clip it is due now.
        if (due < time) due = MotionOf(*state).clip->loop ? due + std::ceil(time - due) : time;
        // On a tie the first one considered wins, so anyState goes before the state's own
        // transitions, each in listed order.
        if (due < soonest.time) soonest = {&transition, due};
    };
    // Without a trigger, a condition that stays true would enter the current state again and
    // again.
    for (const Transition& transition : controller->anyState)
        if (transition.destination != state ||
            std::ranges::any_of(transition.conditions, &AnimatorController::Condition::isTrigger))
            consider(transition);
    for (const Transition& transition : state->transitions) consider(transition);
    return soonest;
}

bool StateMachine::Enter(const State& next, float fadeSeconds) {
    if (state && !Notify(&StateMachineBehaviour::OnStateExit)) return false;
    state = &next;
    time = 0;
    // Before the first pose there is only the authored one to blend from, which is not meant to be seen.
    fadeLeft = fadeLength = hasShownPose ? fadeSeconds : 0;
    // Blends from the fields as they stand, so a fade that is cut short continues from its
    // half-blended pose.
    if (fadeLeft > 0) pose->BeginBlend();
    return Notify(&StateMachineBehaviour::OnStateEnter);
}

bool StateMachine::Advance(float seconds) {
    for (int count = 0; count < MostTransitionsInStep; ++count) {
        const float factor = state->speedParameterIndex ? parameters[*state->speedParameterIndex] : 1;
        // Passes a second. A negative speed is held at 0, so the clip stands still and does not
        // run backwards.
        const double rate = std::max(state->speed * factor, 0.0f) / MotionOf(*state).clip->length;
        const Exit exit = NextExit();
        const double reach = time + seconds * rate;
        if (reach < exit.time) {
            fadeLeft -= seconds;
            return PlayUpTo(reach);
        }

        // What is left of the step goes to the next state.
        if (exit.time > time) {
            // At time 0.8 and rate 0.5, a 1 second step reaches 1.3; an exit at 1 leaves 0.3 / 0.5
            // = 0.6 seconds. The rate cannot be 0 here, since the step has reached a time beyond
            // the current one.
            seconds = static_cast<float>((reach - exit.time) / rate);
            if (!PlayUpTo(exit.time)) return false;
            // A state requested by a behaviour or event takes precedence over this transition, and
            // is entered in the next step.
            if (requested) return true;
        }
        // Triggers are used up by the transition that is taken; those of other transitions stay
        // set.
        for (const auto& condition : exit.transition->conditions)
            if (condition.isTrigger) parameters[condition.parameter] = 0;
        if (!Enter(*exit.transition->destination, exit.transition->fade)) return false;
    }
    return true;
}

bool StateMachine::PlayUpTo(double end) {
    const double start = std::exchange(time, end);
    const AnimationClip& clip = *MotionOf(*state).clip;
    const auto lastPass = static_cast<int64_t>(clip.loop ? end : 0);
    // Going from 0.9 to 2.1 in a looping clip, a cue at 0.5 is due at 0.5, 1.5 and 2.5, and only
    // 1.5 is called. Without looping only pass 0 counts, so nothing repeats as time runs past 1.
    for (auto pass = static_cast<int64_t>(start); pass <= lastPass && !clip.Cues().empty(); ++pass) {
        for (const AnimationClip::Cue& cue : clip.Cues()) {
            // An event at the very start of a pass is called on leaving that moment, any other on reaching it.
            const double due = static_cast<double>(pass) + cue.fraction;
            if (cue.fraction == 0 ? start <= due && due < end : start < due && due <= end) CallEvent(cue.method);
            if (!state) return false;
        }
    }
    return Notify(&StateMachineBehaviour::OnStateUpdate);
}

bool StateMachine::Notify(void (StateMachineBehaviour::*callback)(Animator&, const AnimatorStateInfo&)) {
    if (state->behaviours.empty()) return true;
    const AnimatorStateInfo info = Info();
    // The list and info are fixed before the first call, so if one behaviour rewinds the machine,
    // the rest still hear of the same state.
    for (const auto& behaviour : behaviours.at(state))
        if (behaviour) Guarded([&] { std::invoke(callback, behaviour, animator, info); });
    return state != nullptr;
}

// Reaches those components whose registered type lists the method; if none does, the event passes
// silently.
void StateMachine::CallEvent(const std::string& method) const {
    animator.gameObject->ForEachComponent<Component>([&](Component& component) {
        const Type* type = TypeRegistry::Find(typeid(component));
        if (const Method* listed = type ? type->FindMethod(method) : nullptr)
            Guarded([&] { listed->CallOn(TypeRegistry::InstanceOf(component)); });
    });
}

void StateMachine::ShowPose() {
    const AnimatorController::Motion& motion = MotionOf(*state);
    const double fraction = motion.clip->loop ? time - std::floor(time) : std::min(time, 1.0);
    hasShownPose = true;
    pose->Show(motion, static_cast<float>(fraction * motion.clip->length),
               fadeLeft > 0 ? 1 - fadeLeft / fadeLength : 1);
}

} // namespace Engine
