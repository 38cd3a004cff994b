#include "engine/ui/WorldCanvasRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// How far, in canvas units, elements may reach beyond the canvas and still never be culled while in view.
constexpr float Overhang = 600;

} // namespace

Bounds WorldCanvasRenderer::WorldBounds() const {
    const Rect& rect = gameObject->RequireComponent<RectTransform>().LocalRect();
    return Bounds{{rect.min - Overhang, 0}, {rect.max + Overhang, 0}}.Transformed(transform->LocalToWorld());
}

void WorldCanvasRenderer::Submit(const View&, DrawList& calls) {
    const auto& canvas = gameObject->RequireComponent<Canvas>();
    if (!canvas.IsRunning()) return;
    sortingOrder = canvas.sortingOrder;
    if (!painter) painter.emplace(canvas.Root().alwaysOnTop ? Painter::Space::WorldOnTop : Painter::Space::World);
    painter->Begin();
    painter->PaintCanvas(canvas);
    painter->Finish(calls);
}

} // namespace Engine
