#pragma once

#include "engine/animation/AnimatedField.h"

#include <memory>

namespace Engine {

class Component;

// The keys of one field, or of one number of it, in a clip.
class AnimationTrack {
public:
    // How the value gets from the key before to this one.
    enum class Approach : uint8_t { Smooth, Linear, Step, Ease, In, Out };

    struct Key {
        float time = 0;
        Approach approach = Approach::Smooth;
        AnimatedValue value;
        Vector4 slope;
    };

    // Reads one member of a clip's "tracks"; see AnimationClip for the form.
    AnimationTrack(std::string objectPath, std::string_view name, const Json& json, Reader& reader);

    // Joins the ends of a loop and works out the slopes.
    void Prepare(float clipLength, bool loops);
    // Puts its share into a value that holds the authored one.
    void Apply(float time, AnimatedValue& value) const;
    float EndTime() const { return keys.back().time; }

    AnimatedField target;

private:
    void ReadName(std::string_view name, Reader& reader);
    void ReadKeys(const Json& json, Reader& reader);
    AnimatedValue ReadValue(const Json& json, Reader& reader);
    AnimatedValue Sample(float time) const;

    int onlyNumber = -1;
    bool isOffset = false;
    std::vector<Key> keys;                           // in rising time, never empty
    std::vector<std::shared_ptr<Component>> holders; // of the values that are no numbers
};

} // namespace Engine
