/*
 * Reads one track of a clip into keys and samples them at a given time. The constructor resolves
 * the name before it reads the keys, because the kind of field decides how each value is parsed.
 * Prepare comes next, once the clip's length is known: it adds the keys that close a loop and
 * works out the slopes. Sample and Apply then only read, and rely on there being at least one key
 * and on the times rising.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/reflect/Serializer.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

using Kind = AnimatedField::Kind;
using Approach = AnimationTrack::Approach;
using Key = AnimationTrack::Key;

// Takes everything up to the first dot off the text.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find('.'));
    // "color.a" gives "color" and leaves "a". Without a dot the whole text is the word, and min
    // keeps the removal within its end.
    text.remove_prefix(std::min(text.size(), word.size() + 1));
    return word;
}

// An empty result means that the name should be a component class instead.
std::string_view TransformFieldOf(std::string_view shortName) {
    if (shortName == "position") return "localPosition";
    if (shortName == "rotation") return "localRotation";
    return shortName == "scale" ? "localScale" : "";
}

std::pair<Kind, int> KindOf(TypeId type) {
    if (type == IdOf<float>()) return {Kind::Floats, 1};
    if (type == IdOf<Vector2>()) return {Kind::Floats, 2};
    if (type == IdOf<Vector3>()) return {Kind::Floats, 3};
    if (type == IdOf<Vector4>() || type == IdOf<Color>()) return {Kind::Floats, 4};
    // Three numbers and not four, as the keys hold Euler degrees.
    if (type == IdOf<Quaternion>()) return {Kind::Rotation, 3};
    if (type == IdOf<int>()) return {Kind::Integer, 1};
    return {type == IdOf<bool>() ? Kind::Flag : Kind::Other, 1};
}

// Flat at a peak, and never so steep that the curve would pass a neighbour's value.
Vector4 SmoothSlope(const Key& before, const Key& key, const Key& after) {
    const Vector4 in = (key.value.numbers - before.value.numbers) / (key.time - before.time);
    const Vector4 out = (after.value.numbers - key.value.numbers) / (after.time - key.time);
    Vector4 slope;
    // The harmonic mean of both sides: 1 and 3 give 2 * 3 / 4 = 1.5. It stays below twice the
    // smaller slope, which prevents overshoot. The test also keeps out opposite slopes, whose sum
    // could be 0.
    for (int i = 0; i < 4; ++i)
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    return slope;
}

Key Shifted(Key key, float seconds) {
    key.time += seconds;
    return key;
}

// For t from 0 to 1 between two keys. At 0.5, In gives 0.25, Out 0.75 and the default 0.5. Step
// can stay at 0, since Sample moves on to the next key by itself when its time comes. The default
// also serves Smooth, to which Sample adds the slopes.
float Progress(Approach approach, float t) {
    switch (approach) {
    case Approach::Linear: return t;
    case Approach::Step: return 0;
    case Approach::In: return t * t;
    case Approach::Out: return t * (2 - t);
    default: return t * t * (3 - 2 * t);
    }
}

} // namespace

AnimationTrack::AnimationTrack(std::string objectPath, std::string_view name, const Json& json, Reader& reader) {
    target.objectPath = std::move(objectPath);
    // "active" belongs to the object and not to a component, so the target keeps its defaults,
    // with both pointers null.
    if (name != "active") ReadName(name, reader);
    ReadKeys(json, reader);
}

void AnimationTrack::ReadName(std::string_view name, Reader& reader) {
    isOffset = name.starts_with('+');
    name.remove_prefix(isOffset ? 1 : 0);
    // "+position.y" gives "position", which stands for the Transform's localPosition, and leaves
    // "y". "Image.color.a" gives the class "Image"; the next TakeWord takes "color" and leaves
    // "a".
    const std::string_view first = TakeWord(name);
    const std::string_view transformField = TransformFieldOf(first);
    target.componentType = transformField.empty() ? TypeRegistry::Find(first) : TypeRegistry::Find(IdOf<Transform>());
    if (!target.componentType || !target.componentType->Is<Component>()) reader.Fail("\"{}\" is no component", first);
    target.field = target.componentType->FindField(transformField.empty() ? TakeWord(name) : transformField);
    if (!target.field) reader.Fail("{} has no such field", first);
    std::tie(target.kind, target.numberCount) = KindOf(target.field->operations->type);
    if (isOffset && !target.CanBlend()) reader.Fail("nothing can be added to this field");
    if (name.empty()) return;

    const std::string_view letters = target.field->operations->type == IdOf<Color>() ? "rgba" : "xyzw";
    // The letters are cut to the field's count, so "z" finds nothing on a Vector2, and npos turns
    // into -1 in the cast. A field of one number accepts no letter.
    onlyNumber = name.size() == 1 ? static_cast<int>(letters.substr(0, target.numberCount).find(name)) : -1;
    if (onlyNumber < 0 || target.numberCount == 1) reader.Fail("the field has no \"{}\"", name);
}

void AnimationTrack::ReadKeys(const Json& json, Reader& reader) {
    const auto* rows = json.If<Json::Array>();
    // The last element tells the two forms apart: [20, 0, 5] ends in a number and is one value,
    // while [[0, 0], [0.6, 1]] ends in a row and is a list of keys.
    if (!rows || rows->empty() || !rows->back().If<Json::Array>()) {
        // One key covers the whole clip, because Sample returns its value both before and after
        // its time.
        keys.push_back({.value = ReadValue(json, reader)});
        return;
    }
    Approach usual = Approach::Smooth;
    const bool namesApproach = rows->front().If<std::string>() != nullptr;
    if (namesApproach) Serializer<Approach>::Read(usual, rows->front(), reader);
    // A leading word is no key, so the rows then start at index 1.
    for (size_t i = namesApproach ? 1 : 0; i < rows->size(); ++i) {
        const Reader::Inside inside(reader, i);
        const Json::Array& row = reader.Array((*rows)[i]);
        if (row.size() < 2 || row.size() > 3) reader.Fail("expected a time, a value and perhaps how it is reached");
        Key key{reader.Number(row[0]), usual, ReadValue(row[1], reader)};
        if (row.size() == 3) Serializer<Approach>::Read(key.approach, row[2], reader);
        // The first key may come later than 0. Equal times are refused because SmoothSlope divides
        // by the difference.
        if (keys.empty() ? key.time < 0 : key.time <= EndTime()) reader.Fail("the times must rise from 0");
        keys.push_back(key);
    }
}

AnimatedValue AnimationTrack::ReadValue(const Json& json, Reader& reader) {
    if (target.kind == Kind::Other) {
        // AnimatedValue holds a bare pointer, so the value is read into a component made for it,
        // which holders keeps.
        const Instance holder = target.componentType->Create();
        holders.emplace_back(holder.As<Component>());
        target.field->operations->read(target.field->In(holder), json, reader);
        return {.other = target.field->In(holder)};
    }
    // Flag and Active are the kinds left here, kept as 1 or 0.
    if (!target.CanBlend()) return {Vector4(reader.Bool(json) ? 1 : 0)};
    // Fills all four numbers, so the one that Apply picks by onlyNumber is set.
    if (onlyNumber >= 0) return {Vector4(reader.Number(json))};
    if (target.field->operations->type == IdOf<Color>()) {
        Color color;
        Serializer<Color>::Read(color, json, reader);
        return {color.ToVector()};
    }
    AnimatedValue value;
    Detail::ReadComponents({&value.numbers.x, static_cast<size_t>(target.numberCount)}, json, reader);
    return value;
}

void AnimationTrack::Prepare(float clipLength, bool loops) {
    // A constant needs no slopes, and the steps below use keys[1].
    if (keys.size() == 1) return;
    const size_t authoredCount = keys.size();
    // Open means that the keys span less than the clip. With a length of 0.6, keys at 0 and 0.3
    // get a copy of the first at 0.6, while keys at 0 and 0.6 already close the loop.
    const bool isOpen = EndTime() - keys.front().time < clipLength;
    if (loops && isOpen) keys.push_back(Shifted(keys.front(), clipLength));
    for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SmoothSlope(keys[i - 1], keys[i], keys[i + 1]);
    if (!loops) return;

    // The first and the last key are one moment of the loop.
    const Key& last = keys.back();
    // The key after the seam is the second one, a clip length later, raised by what the loop gains
    // in a pass. Rotation keys of 0, 180 and 360 at 0, 0.3 and 0.6 give 540 at 0.9, so the slope
    // stays 600 across the seam and the turn does not slow down.
    Key next = Shifted(keys[1], clipLength);
    next.value.numbers += last.value.numbers - keys.front().value.numbers;
    keys.front().slope = keys.back().slope = SmoothSlope(keys[keys.size() - 2], last, next);
    // Covers the time before a late first key. In a clip of length 1 with keys from 0.2 to 0.8,
    // the last one is copied to -0.2, slope included, so the blend is already under way at 0. This
    // has to come last, as inserting invalidates the reference `last`.
    if (keys.front().time > 0) keys.insert(keys.begin(), Shifted(keys[authoredCount - 1], -clipLength));
}

AnimatedValue AnimationTrack::Sample(float time) const {
    // The first key strictly later than the time, so at a key's exact time that key already counts
    // as reached.
    const auto to = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (to == keys.begin()) return to->value;
    const Key& from = *(to - 1);
    // The last key's value holds after its time, and a field that cannot blend keeps the earlier
    // key's value until the next is due.
    if (to == keys.end() || !target.CanBlend()) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    Vector4 numbers = LerpUnclamped(from.value.numbers, to->value.numbers, Progress(to->approach, t));
    // Makes the blend a cubic Hermite curve with the keys' slopes at its ends. The term is 0 at t
    // = 0 and t = 1, so the curve still meets both keys.
    if (to->approach == Approach::Smooth) numbers += span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
    return {numbers};
}

void AnimationTrack::Apply(float time, AnimatedValue& value) const {
    AnimatedValue sample = Sample(time);
    // The value passed in is the base of an offset: 0.5 on top of 2 gives 2.5.
    if (isOffset) sample.numbers += value.numbers;
    // A track for one number leaves the others in value untouched, so several such tracks can
    // share a field.
    if (onlyNumber < 0)
        value = sample;
    else
        value.numbers[onlyNumber] = sample.numbers[onlyNumber];
}

} // namespace Engine
