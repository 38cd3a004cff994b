/*
 * Looks canvases up by class in the reflected fields of Canvases, so one can be found only if its
 * Ref is listed in REFLECT.
 */
#include "venmora/ecs/system/Canvases.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace Venmora::ECS {

namespace {

// The referent must be that very class: a Ref to its base or to a derived class does not match.
const Field* FieldReferringTo(Instance canvases, TypeId canvas) {
    for (const Field& field : canvases.type->fields)
        if (field.operations->referent == canvas) return &field;
    return nullptr;
}

} // namespace

AGameCanvas* Canvases::GetCanvas(const Type& canvasType) const {
    const auto isCanvasBase = [](const Type::Base& base) { return base.type->id == IdOf<AGameCanvas>(); };
    if (std::ranges::none_of(canvasType.bases, isCanvasBase)) {
        Log::Error("Type is not AGameCanvas");
        return nullptr;
    }
    const Instance self = TypeRegistry::InstanceOf(*this);
    const Field* field = FieldReferringTo(self, canvasType.id);
    if (!field) return nullptr;
    return Instance{&canvasType, field->operations->target(field->In(self))}.As<AGameCanvas>();
}

const void* Canvases::FindField(TypeId canvas) const {
    const Instance self = TypeRegistry::InstanceOf(*this);
    // Gives the address of the Ref itself, not of its canvas. Find can cast it back because the
    // referent was matched exactly.
    const Field* field = FieldReferringTo(self, canvas);
    return field ? field->In(self) : nullptr;
}

} // namespace Venmora::ECS
