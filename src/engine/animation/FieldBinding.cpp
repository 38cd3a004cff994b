/*
 * Ties one animated field to the object and component found for it below an animator's root. The
 * constructor resolves the target and keeps the authored value; BeginBlend notes the starting
 * point for later calls of Write with a weight below 1. Values travel as four numbers, except for
 * the kind Other, which is copied through the field's own operations.
 */
#include "engine/animation/FieldBinding.h"

#include "engine/base/Log.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/GameObject.h"

#include <cstring>

namespace Engine {
namespace {

using Kind = AnimatedField::Kind;

Vector4 NumbersOf(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quaternion RotationOf(const Vector4& numbers) {
    // The constructor takes w first, while the four numbers hold it last.
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

// The inverse of Euler.
Vector3 DegreesOf(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The length of the z axis's horizontal part: 1 when that axis is level, near 0 when it points
    // straight up or down.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Pointing straight up or down, yaw and roll are one and the same.
    if (level < 0.0001f) return glm::degrees(Vector3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vector3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

} // namespace

FieldBinding::FieldBinding(const AnimatedField& field, const GameObject& root) : field(&field) {
    const GameObject* object = field.objectPath == "." ? &root : root.Find(field.objectPath);
    if (!object) {
        Log::Error("The animator of \"{}\" finds no object \"{}\"", root.name, field.objectPath);
        return;
    }
    // Being active belongs to the object, so the transform stands in as owner and address stays
    // null.
    if (field.kind == Kind::Active) {
        owner = object->transform;
    } else if (const Instance component = PartOf(*object, field.componentType->id)) {
        owner = component.As<Component>();
        address = field.field->In(component);
    } else {
        Log::Error("The animator of \"{}\" finds no {} on \"{}\"", root.name, field.componentType->name, object->name);
        return;
    }

    authored.numbers = Read();
    // Write feeds rotations through Euler, so the authored one is kept in degrees too, unlike what
    // Read returns.
    if (field.kind == Kind::Rotation) authored.numbers = Vector4(DegreesOf(RotationOf(authored.numbers)), 0);
    if (field.kind != Kind::Other) return;
    // A spare component holds the copy. As authored.other points into it, it has to live as long
    // as the binding.
    const Instance holder = field.componentType->Create();
    authoredHolder.reset(holder.As<Component>());
    field.field->operations->copy(field.field->In(holder), address, {});
    authored.other = field.field->In(holder);
}

void FieldBinding::Write(const AnimatedValue& value, float weight) {
    if (!owner) return;
    if (field->kind == Kind::Other) {
        // Compares addresses, not contents: a repeated value is not copied again, so a change made
        // from elsewhere stays until another value comes. The weight plays no part for this kind.
        if (std::exchange(lastOther, value.other) == value.other) return;
        field->field->operations->copy(address, value.other, {});
        return owner->NotifyFieldsChanged();
    }

    Vector4 numbers = value.numbers;
    if (field->kind == Kind::Rotation) {
        const Quaternion rotation = Euler(numbers);
        numbers = NumbersOf(weight < 1 ? Lerp(RotationOf(blendStart), rotation, weight) : rotation);
    } else if (weight < 1 && field->CanBlend()) {
        numbers = LerpUnclamped(blendStart, numbers, weight);
    }
    if (field->kind == Kind::Active) return owner->gameObject->SetActive(numbers.x != 0);
    const Vector4 before = Read();
    Store(numbers);
    // Read again after storing, so that rounding counts: 2.4 written to an integer that holds 2
    // changes nothing and notifies nobody.
    if (Read() != before) owner->NotifyFieldsChanged();
}

Vector4 FieldBinding::Read() const {
    Vector4 numbers;
    if (!owner) return numbers;
    switch (field->kind) {
    case Kind::Floats: std::memcpy(&numbers.x, address, field->numberCount * sizeof(float)); break;
    case Kind::Rotation: numbers = NumbersOf(*static_cast<Quaternion*>(address)); break;
    case Kind::Integer: numbers.x = static_cast<float>(*static_cast<int*>(address)); break;
    case Kind::Flag: numbers.x = *static_cast<bool*>(address) ? 1 : 0; break;
    case Kind::Active: numbers.x = owner->gameObject->IsActiveSelf() ? 1 : 0; break;
    case Kind::Other: break;
    }
    return numbers;
}

void FieldBinding::Store(const Vector4& numbers) {
    switch (field->kind) {
    case Kind::Floats: std::memcpy(address, &numbers.x, field->numberCount * sizeof(float)); break;
    case Kind::Rotation: *static_cast<Quaternion*>(address) = RotationOf(numbers); break;
    case Kind::Integer: *static_cast<int*>(address) = static_cast<int>(std::lround(numbers.x)); break;
    case Kind::Flag: *static_cast<bool*>(address) = numbers.x != 0; break;
    case Kind::Active:
    case Kind::Other: break;
    }
}

} // namespace Engine
