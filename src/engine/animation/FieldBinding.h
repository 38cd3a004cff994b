#pragma once

#include "engine/animation/AnimatedField.h"
#include "engine/scene/Component.h"

namespace Engine {

// An animated field as found below one animator, with the value it had at that moment.
class FieldBinding {
public:
    // Logs an error and stays without effect when the object or the component is not there.
    FieldBinding(const AnimatedField& field, const GameObject& root);

    const AnimatedValue& Authored() const { return authored; }
    // Takes the field's present value as the one that a weight of 0 stands for.
    void BeginBlend() { blendStart = Read(); }
    // The component hears of it only when the field changes.
    void Write(const AnimatedValue& value, float weight);

private:
    // A rotation comes as the four numbers of its quaternion.
    Vector4 Read() const;
    void Store(const Vector4& numbers);

    const AnimatedField* field;
    Ref<Component> owner;
    void* address = nullptr;
    AnimatedValue authored;
    std::unique_ptr<Component> authoredHolder;
    const void* lastOther = nullptr;
    Vector4 blendStart;
};

} // namespace Engine
