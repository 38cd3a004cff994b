#pragma once

#include "engine/base/Ref.h"
#include "venmora/common/TypeChoice.h"
#include "venmora/ecs/entity/IComponent.h"
#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Borvale {

// A spot that keeps a canvas open while the player stands in it.
struct CanvasOpenFieldComponent : IComponent {
    Ref<Collider> trigger;
    Ref<TriggerEnterHandler> triggerEnterHandler;
    Ref<TriggerExitHandler> triggerExitHandler;
    TypeChoice<AGameCanvas> targetCanvas;

    REFLECT(CanvasOpenFieldComponent, IComponent, trigger, triggerEnterHandler, triggerExitHandler, targetCanvas)
};

// A canvas that such a spot can open.
class IGameCanvasOpenableField {
public:
    virtual ~IGameCanvasOpenableField() = default;

    virtual bool isShow() const = 0;
    virtual void Show(AGameSystem& calledSystem, CanvasOpenFieldComponent& opener) = 0;
    virtual void Hide(AGameSystem& calledSystem) = 0;
};

} // namespace Borvale
