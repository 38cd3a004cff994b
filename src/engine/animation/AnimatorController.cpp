/*
 * Resolves the names in a loaded controller once, so that playing needs no lookups: transitions
 * point at their destination, conditions and states hold parameter indices, and each track knows
 * its place in one shared list of fields. OnLoaded drives this through the Prepare methods, and an
 * unknown name or unreadable condition ends in Fail.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Error.h"

#include <charconv>

namespace Engine {
namespace {

// Text of nothing but spaces comes out empty: the min caps npos in the first search, and the + 1
// turns it into 0 in the second.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

void AnimatorController::OnLoaded() {
    // Has to come before any Prepare, since RequireParameter searches this list. An index is a
    // parameter's place in the map's sorted order.
    for (const auto& [name, parameter] : parameters) parameterNames.push_back(AnimatorName::Of(name));
    if (defaultState.empty() && states.size() == 1) defaultState = states.begin()->first;
    if (!states.contains(defaultState)) Fail("defaultState: there is no state \"{}\"", defaultState);
    for (Transition& transition : anyState) Prepare(transition);
    for (auto& [name, state] : states) {
        state.name = AnimatorName::Of(name);
        try {
            Prepare(state);
        } catch (const Error& error) {
            Fail("states.{}: {}", name, error.what());
        }
    }
}

const AnimatorController::State* AnimatorController::FindState(AnimatorName name) const {
    for (const auto& [text, state] : states)
        if (state.name == name) return &state;
    return nullptr;
}

std::optional<size_t> AnimatorController::FindParameter(AnimatorName name) const {
    const auto found = std::ranges::find(parameterNames, name);
    if (found == parameterNames.end()) return {};
    return found - parameterNames.begin();
}

void AnimatorController::Prepare(State& state) {
    if (state.clips.empty() != state.clipParameter.empty()) Fail("\"clips\" and \"clipParameter\" belong together");
    if (state.clip && !state.clips.empty()) Fail("expected either \"clip\" or \"clips\"");
    // A state without clips gets the motion of an empty clip, so that motions has an entry even
    // then.
    if (state.clips.empty()) state.motions.push_back(MotionOf(state.clip));
    for (const Asset<AnimationClip>& clip : state.clips) state.motions.push_back(MotionOf(clip));
    if (!state.clipParameter.empty()) state.clipParameterIndex = RequireParameter(state.clipParameter);
    if (!state.speedParameter.empty()) state.speedParameterIndex = RequireParameter(state.speedParameter);
    for (Transition& transition : state.transitions) Prepare(transition);
}

void AnimatorController::Prepare(Transition& transition) const {
    const auto destination = states.find(transition.to);
    if (destination == states.end()) Fail("there is no state \"{}\" to go to", transition.to);
    if (transition.when.empty() && !transition.exitTime) Fail("a transition needs \"when\" or \"exitTime\"");
    // A std::map keeps its nodes in place, so the pointer holds while the state stays in the map.
    transition.destination = &destination->second;
    for (std::string_view rest = transition.when; !rest.empty();) {
        // "!a && b" gives "!a " first; dropping those 3 letters and the "&&" leaves " b". The last
        // piece has no "&&" after it, hence the min.
        const std::string_view condition = rest.substr(0, rest.find("&&"));
        transition.conditions.push_back(ParseCondition(Trimmed(condition)));
        rest.remove_prefix(std::min(rest.size(), condition.size() + 2));
    }
}

AnimatorController::Motion AnimatorController::MotionOf(const Asset<AnimationClip>& clip) {
    Motion motion{clip ? clip : MakeAsset<AnimationClip>()};
    if (!clip) motion.clip->OnLoaded();
    for (const AnimationTrack& track : motion.clip->tracks) {
        // Tracks with the same target share one place, across all states: with fields A and B
        // known, tracks on B and C yield 1 and 2, and C is appended.
        const size_t place = std::ranges::find(fields, track.target) - fields.begin();
        if (place == fields.size()) fields.push_back(track.target);
        motion.fieldOfTrack.push_back(place);
    }
    return motion;
}

AnimatorController::Condition AnimatorController::ParseCondition(std::string_view text) const {
    // With the threshold left at 0, "!a" holds only at exactly 0, and a bare "a" below holds at
    // everything but 0.
    if (text.starts_with('!')) return {.parameter = RequireParameter(text.substr(1)), .holdsAt = true};
    const std::string_view name = text.substr(0, text.find_first_of(" <>=!"));
    const size_t parameter = RequireParameter(name);
    const bool isTrigger = parameters.at(std::string(name)).isTrigger;
    if (name == text) return {.parameter = parameter, .holdsBelow = true, .holdsAbove = true, .isTrigger = isTrigger};

    const std::string_view comparison = Trimmed(text.substr(name.size()));
    const std::string_view sign = comparison.substr(0, comparison.find_first_not_of("<>=!"));
    const std::string_view number = Trimmed(comparison.substr(sign.size()));
    Condition condition{.parameter = parameter,
                        .holdsBelow = sign == "<" || sign == "<=" || sign == "!=",
                        .holdsAt = sign == "<=" || sign == "==" || sign == ">=",
                        .holdsAbove = sign == ">" || sign == ">=" || sign == "!="};
    const auto [end, error] = std::from_chars(number.begin(), number.end(), condition.threshold);
    const bool isKnownSign = condition.holdsBelow || condition.holdsAt || condition.holdsAbove;
    // "a <= 2" passes with below and at set and a threshold of 2, while "a = 2" sets none of the
    // three and "a < 2x" leaves a letter unread.
    if (!isKnownSign || error != std::errc() || end != number.end()) Fail("\"{}\" is no condition", text);
    return condition;
}

size_t AnimatorController::RequireParameter(std::string_view name) const {
    if (const auto index = FindParameter(AnimatorName::Of(name))) return *index;
    Fail("there is no parameter \"{}\"", name);
}

} // namespace Engine
