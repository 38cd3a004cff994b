#pragma once

// The three parties to an assignment.

#include "engine/scene/Asset.h"
#include "venmora/common/InspectorAttributes.h"
#include "venmora/common/SelectableReference.h"
#include "venmora/ecs/entity/Entity.h"
#include "venmora/ingame/assign/AssignModules.h"

namespace Venmora::Ingame {

// Sends others to work.
struct AssignerComponent : IComponent {
    SelectableReference<AAssignerModule> module;

    REFLECT(AssignerComponent, IComponent, module)
};

// Can be sent to work.
struct AssigneeComponent : IComponent {
    SelectableReference<AAssigneeModule> module;

    REFLECT(AssigneeComponent, IComponent, module)
};

// A place of work.
struct AssignTargetComponent : IComponent {
    struct RendererData {
        Asset<Material> blinkMat;
        std::vector<Ref<Renderer>> blinkRenderers;

        REFLECT(RendererData, (), blinkMat, blinkRenderers)
    };

    bool blinkOnAssign = false; // whether it is marked while workers are on their way
    RendererData rendererData;
    SelectableReference<AAssignTargetModule> module;

    using RestrictCheck = RestrictViewWhen<&AssignTargetComponent::blinkOnAssign>;

    REFLECT(AssignTargetComponent, IComponent, blinkOnAssign, rendererData, module)
};

// The plug-in of one of these three; null when the component is, or when its plug-in is of another kind.
template <class Module, class Party>
Module* ModuleOf(const Party* party) {
    return party ? party->module.template As<Module>() : nullptr;
}

} // namespace Venmora::Ingame
