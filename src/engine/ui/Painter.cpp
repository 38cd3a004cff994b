/*
 * Walks a canvas tree from parent to child, turns what the graphics add into polygons cut by the
 * masks above them, and gathers the triangles in runs by material and texture. Begin empties the
 * state, PaintCanvas can then follow for several canvases, and Finish joins the runs' indices in
 * the one mesh and adds their draw calls. While a graphic paints, Add relies on the matrix, alpha
 * and masks that PaintTree has set for it. Vertices go into the mesh at once, but indices wait in
 * their run, because a later shape may still join an earlier run.
 */
#include "engine/ui/Painter.h"

#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// Half a step of an eight-bit channel, below which a value rounds to zero.
constexpr float InvisibleAlpha = 0.5f / 255;

float GroupAlpha(const GameObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return group && group->IsEnabled() ? Clamp01(group->alpha) : 1;
}

// The factor applied last acts first: the centre is moved to the origin, the scale happens there,
// and the centre goes back to where it was.
Matrix4 ScaledAbout(const Matrix4& matrix, const Vector3& center, float scale) {
    return glm::translate(glm::scale(glm::translate(matrix, center), Vector3(scale)), -center);
}

// Colour and emission stay those of the first vertex, which is enough because Add gives all
// corners of a quad the same ones.
Vertex Between(Vertex from, const Vertex& to, float fraction) {
    from.position = Lerp(from.position, to.position, fraction);
    from.uv = Lerp(from.uv, to.uv, fraction);
    return from;
}

} // namespace

void Painter::Begin() {
    mesh.Clear();
    runs.clear();
    masks.clear();
    coversScreen = false;
}

void Painter::PaintCanvas(const Canvas& canvas) {
    float inherited = 1;
    // Groups above the canvas fade it too. The walk starts at the parent because PaintTree counts
    // the canvas's own group.
    for (const Transform* above = canvas.transform->Parent(); above; above = above->Parent())
        inherited *= GroupAlpha(*above->gameObject);
    // A projected point keeps its distance as z, which means nothing on the screen.
    const Vector3 flatten(1, 1, space == Space::Screen ? 0 : 1);
    PaintTree(*canvas.gameObject, glm::scale(Matrix4(), flatten), inherited);
}

void Painter::Finish(DrawList& calls) {
    if (runs.empty()) return;
    for (const Run& run : runs) {
        // The first index is read before the run's indices are appended: runs of 6 and 12 indices
        // start at 0 and 6. The call points at the painter's own mesh, so the painter must outlive
        // it.
        calls.push_back({.mesh = &mesh,
                         .material = run.material,
                         .texture = run.texture,
                         .firstIndex = mesh.indices.size(),
                         .indexCount = run.indices.size()});
        mesh.indices.insert(mesh.indices.end(), run.indices.begin(), run.indices.end());
    }
    mesh.Apply();
}

void Painter::PaintTree(const GameObject& object, Matrix4 view, float treeAlpha) {
    treeAlpha *= GroupAlpha(object);
    // A group's factor is at most 1, so nothing further down could become visible again and the
    // whole branch can be left out.
    if (treeAlpha < InvisibleAlpha) return;

    const size_t outerMasks = masks.size();
    if (const auto* rectangle = object.GetComponent<RectTransform>()) {
        const Rect& rect = rectangle->LocalRect();
        // The scaled view is also handed to the children, so what lies on a control grows and
        // shrinks with it.
        if (const auto* control = object.GetComponent<Selectable>())
            view = ScaledAbout(view, object.transform->TransformPoint({rect.Center(), 0}), control->DrawnScale());
        matrix = view * object.transform->LocalToWorld();
        alpha = treeAlpha;
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.IsRunning()) graphic.Paint(*this);
        });
        // The mask comes after the object's own graphics, so it cuts only what is below. It must
        // also come before the children, whose painting overwrites the matrix it is built from.
        if (const auto* mask = object.GetComponent<Mask>(); mask && mask->IsEnabled()) PushMask(rect, mask->round);
    }
    for (const auto& child : object.Children())
        if (Canvas::IsShownWithParent(*child)) PaintTree(*child, view, treeAlpha);
    // Takes off what this object pushed, so that its siblings are not cut by it. Until then nested
    // masks add up, and a shape must pass them all.
    masks.resize(outerMasks);
}

void Painter::PushMask(const Rect& rect, bool isRound) {
    if (isRound) return PushRoundMask(rect);
    for (int axis = 0; axis < 2; ++axis) {
        // The matrix column is the direction of the local axis. The first plane keeps what lies
        // onwards from min, its opposite what lies before max. With the column (2, 0, 0) and min
        // landing at x = 10, the first is (2, 0, 0, -20), which is zero at x = 10.
        const Vector3 inward = matrix[axis];
        masks.emplace_back(inward, -glm::dot(inward, Vector3(matrix * Vector4(rect.min, 0, 1))));
        masks.emplace_back(-inward, glm::dot(inward, Vector3(matrix * Vector4(rect.max, 0, 1))));
    }
}

// The ellipse is taken for the polygon that touches it from outside, whose corners stray by a thousandth of its size.
void Painter::PushRoundMask(const Rect& rect) {
    constexpr int Sides = 64;
    const Vector2 half = rect.Size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) {
        masks.emplace_back(Vector3(), -1); // keeps nothing
        return;
    }
    // The local axes stay square to each other, so a local normal (x, y) points along x a / |a|² + y b / |b|².
    const Vector3 across = Vector3(matrix[0]) / glm::dot(Vector3(matrix[0]), Vector3(matrix[0]));
    const Vector3 up = Vector3(matrix[1]) / glm::dot(Vector3(matrix[1]), Vector3(matrix[1]));
    for (int side = 0; side < Sides; ++side) {
        const float angle = glm::two_pi<float>() * static_cast<float>(side) / Sides;
        const Vector2 outward(std::cos(angle), std::sin(angle));
        const Vector3 touch(matrix * Vector4(rect.Center() + outward * half, 0, 1));
        // Dividing by the half sizes gives the normal of an ellipse: with halves 50 and 25, the
        // direction (0.6, 0.8) becomes (0.012, 0.032). The minus turns it inwards, to the side
        // that is kept.
        const Vector3 inward = -(outward.x / half.x * across + outward.y / half.y * up);
        masks.emplace_back(inward, -glm::dot(inward, touch));
    }
}

void Painter::Add(const Quad& quad, std::span<const Plane> cuts) {
    const Color color = quad.color.WithAlpha(quad.color.a * alpha);
    if (color.a < InvisibleAlpha || quad.area.Size().x <= 0 || quad.area.Size().y <= 0) return;

    polygon.clear();
    // The corners go round the edge, which Cut and the triangle fan below both need.
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        polygon.push_back({.position = {glm::mix(quad.area.min, quad.area.max, corner), 0},
                           .uv = glm::mix(quad.uv.min, quad.uv.max, corner),
                           .color = color,
                           .emission = quad.glyphEdge});
    // The cuts are in the graphic's space and must come before the matrix; the masks are in the
    // space it leads to and must come after.
    Cut(cuts);
    for (Vertex& vertex : polygon) vertex.position = matrix * Vector4(vertex.position, 1);
    Cut(masks);
    if (polygon.size() < 3) return;
    const bool isOpaque = color.a >= 1 && quad.glyphEdge == 0 && (!quad.texture || quad.texture->IsOpaque());
    if (space == Space::Screen && isOpaque && !coversScreen) coversScreen = PolygonCoversScreen();

    Rect box{polygon[0].position, polygon[0].position};
    for (const Vertex& vertex : polygon) box = box.Joined({vertex.position, vertex.position});
    // The reference points into the vector of runs and holds only until the next call of RunFor,
    // which may move them.
    Run& run = RunFor(MaterialFor(quad), quad.texture, box);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
    // A fan about the first corner, which a convex polygon allows: four corners from vertex 8 on
    // give 8, 9, 10 and 8, 10, 11.
    for (uint32_t i = 2; i < polygon.size(); ++i)
        run.indices.insert(run.indices.end(), {first, first + i - 1, first + i});
}

// Drawing a shape before others that it does not overlap changes no pixel, so a run that only such shapes follow can
// take it. In the world, where what lies behind is told by depth, a shape joins only the last run.
Painter::Run& Painter::RunFor(const Material& material, const Texture* texture, const Rect& box) {
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        // The match is tested before the overlap, since a shape may cover others of its own run:
        // it is appended after them and still drawn later.
        if (run->material == &material && run->texture == texture) {
            run->box = run->box.Joined(box);
            return *run;
        }
        if (space != Space::Screen || run->box.Overlaps(box)) break;
    }
    return runs.emplace_back(Run{.material = &material, .texture = texture, .box = box});
}

void Painter::Cut(std::span<const Plane> planes) {
    for (const Plane& plane : planes) {
        // What is kept is appended, and the former corners are dropped afterwards.
        const size_t count = polygon.size();
        for (size_t i = 0; i < count; ++i) {
            // Copies, because the appending below may move the vector's storage.
            const Vertex from = polygon[i];
            const Vertex to = polygon[(i + 1) % count];
            const float fromSide = glm::dot(plane, Vector4(from.position, 1));
            const float toSide = glm::dot(plane, Vector4(to.position, 1));
            if (fromSide >= 0) polygon.push_back(from);
            // The sides are distances in the same scale, so 3 and -1 put the crossing at 0.75 of
            // the way. A corner right on the plane gives a product of zero and is kept once, with
            // no crossing beside it.
            if (fromSide * toSide < 0) polygon.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
        polygon.erase(polygon.begin(), polygon.begin() + static_cast<ptrdiff_t>(count));
    }
}

// The polygon is convex, so it holds the screen when it holds the screen's corners.
bool Painter::PolygonCoversScreen() const {
    const Vector2 size = Screen::Size();
    float turn = 0;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(size.x, 0), size, Vector2(0, size.y)}) {
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 from = polygon[i].position;
            const Vector2 edge = Vector2(polygon[(i + 1) % polygon.size()].position) - from;
            const Vector2 toCorner = corner - from;
            const float side = edge.x * toCorner.y - edge.y * toCorner.x;
            // Each screen corner must lie on the same side of each edge. The first side that is
            // not zero sets the sign, so either winding works, and a corner right on an edge still
            // counts as held.
            if (side * turn < 0) return false;
            if (turn == 0) turn = side;
        }
    }
    return turn != 0;
}

const Material& Painter::MaterialFor(const Quad& quad) {
    const bool isGlyph = quad.glyphEdge > 0;
    Asset<Material>& material = isGlyph ? glyphMaterial : spriteMaterial;
    // Made at first need and then kept, so that RunFor can tell materials apart by their address.
    if (!material) {
        material = MakeAsset<Material>(isGlyph ? "Text" : "Unlit");
        material->blend = Blend::Alpha;
        material->doubleSided = true;
        material->depthTest = space == Space::World;
        if (isGlyph) material->properties.Set("_FieldSlope", Font::FieldSlope());
    }
    return *material;
}

} // namespace Engine
