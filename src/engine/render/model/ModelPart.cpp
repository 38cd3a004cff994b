/*
 * Turns a tree of parts into a flat list of triangles, three vertices to each and without indices.
 * BuildParts calls Build for each part, Build calls Form, and Form calls BuildParts for nested
 * parts, so style travels down the tree and finished vertices travel up. Each part is formed,
 * deformed and shaded in its own space, then moved into its parent's, painted and copied. Since
 * there are no indices, corners are matched by their rounded position. WithoutEnclosed works on a
 * finished list and relies on the same matching.
 */
#include "engine/render/model/ModelPart.h"

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/render/model/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <numeric>
#include <utility>

namespace Engine {
namespace {

using Vertices = std::vector<Vertex>;
using Spot = std::array<int, 3>;

constexpr int MostSides = 64;
constexpr int MostDetail = 3;
constexpr int MostCopies = 256;
// Faces that meet at more than about 65 degrees keep their edge in a smooth shape.
constexpr float LeastSmoothCosine = 0.42f;

// The same for all the corners that meet in one place.
Spot SpotOf(const Vector3& position) {
    // In steps of 1/4096, so that small rounding errors do not part corners: 0.5 and 0.50001 both
    // give 2048.
    const Vector3Int rounded = glm::round(position * 4096.0f);
    return {rounded.x, rounded.y, rounded.z};
}

// Its length is twice the triangle's area.
Vector3 Facing(const Vector3& a, const Vector3& b, const Vector3& c) {
    return glm::cross(b - a, c - a);
}

// A point is scaled first, then turned, then moved.
Matrix4 Pose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return glm::scale(glm::translate(Matrix4(), position) * glm::mat4_cast(rotation), scale);
}

// The lowest and the highest y.
Vector2 HeightsOf(const Vertices& vertices) {
    // Stays inside out for an empty list, so callers that use the numbers need at least one
    // vertex.
    Vector2 heights(INFINITY, -INFINITY);
    for (const Vertex& vertex : vertices)
        heights = {std::min(heights.x, vertex.position.y), std::max(heights.y, vertex.position.y)};
    return heights;
}

// One cylinder for each span of the path, turned from the y axis and set midway between the span's
// ends. Nothing joins them at the bends. A path of a single point gives no triangles, which Build
// reports.
Shapes::Triangles Rod(const std::vector<Vector3>& path, float radius, Shapes::Sweep sweep) {
    Shapes::Triangles triangles;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vector3 span = path[i] - path[i - 1];
        const Quaternion turn(Axis::Up, Normalized(span));
        for (const Vector3& point : Shapes::Cylinder(radius, glm::length(span), 0, sweep))
            triangles.push_back(path[i - 1] + span / 2.0f + turn * point);
    }
    return triangles;
}

// Check has made sure that exactly one shape is set, so the order of these tests does not matter,
// and what remains at the end is a rod.
Shapes::Triangles Primitive(const ModelPart& part, Shapes::Sweep sweep) {
    if (part.box) return Shapes::Box(*part.box, part.bevel);
    if (part.wedge) return Shapes::Wedge(*part.wedge);
    if (part.sphere) return Shapes::Capsule(*part.sphere, 0, sweep);
    if (part.icosphere) return Shapes::Icosphere(*part.icosphere, part.detail);
    if (part.cylinder) return Shapes::Cylinder(part.cylinder->x, part.cylinder->y, part.bevel, sweep);
    // A cone of [1.3, 1.6] is the profile from (1.3, -0.8) to (0, 0.8).
    if (part.cone) return Shapes::Lathe({{part.cone->x, -part.cone->y / 2}, {0, part.cone->y / 2}}, sweep);
    if (part.capsule) return Shapes::Capsule(part.capsule->x, part.capsule->y, sweep);
    if (part.torus) return Shapes::Torus(part.torus->x, part.torus->y, sweep);
    if (!part.lathe.empty()) return Shapes::Lathe(part.lathe, sweep);
    if (!part.extrude.empty()) return Shapes::Extrude(part.extrude, part.thickness, part.bevel);
    return Rod(part.rod, part.thickness / 2, sweep);
}

// Tapers, then jitters. The heights are taken before any vertex moves, so the width runs evenly
// from 1 at the bottom to the taper at the top: a taper of 0.5 gives 0.75 halfway up.
void Deform(Vertices& vertices, const ModelPart& part) {
    const Vector2 heights = HeightsOf(vertices);
    for (Vertex& vertex : vertices) {
        Vector3& position = vertex.position;
        const Vector2 width = Lerp(Vector2(1), part.taper, InverseLerp(heights.x, heights.y, position.y));
        position *= Vector3(width.x, 1, width.y);
        if (part.jitter == 0) continue;
        // The noise depends only on the part's seed and the corner's place. Triangles that meet
        // there move their corners alike, so the surface does not tear, and the shape is the same
        // at each load.
        uint64_t seed = part.seed;
        for (const int coordinate : SpotOf(position)) seed = seed * 1000003 + coordinate;
        RandomSequence random(seed);
        for (int axis = 0; axis < 3; ++axis) position[axis] += random.Range(-part.jitter, part.jitter);
    }
}

// Gives every triangle its own normal, and drops those without an area.
void ShadeFlat(Vertices& vertices) {
    const Vertices all = std::exchange(vertices, {});
    for (size_t i = 0; i < all.size(); i += 3) {
        const Vector3 facing = Facing(all[i].position, all[i + 1].position, all[i + 2].position);
        // Normalising a vector without length would give no valid normal.
        if (glm::length(facing) < 1e-7f) continue;
        for (size_t corner = i; corner < i + 3; ++corner)
            vertices.emplace_back(all[corner]).normal = glm::normalize(facing);
    }
}

// Averages the normals that meet in each place. It needs the flat normals of ShadeFlat, and
// collects them all before it changes one, so the result does not depend on the order of the
// triangles.
void ShadeSmooth(Vertices& vertices) {
    std::map<Spot, std::vector<Vector3>> normalsAt;
    for (const Vertex& vertex : vertices) {
        auto& normals = normalsAt[SpotOf(vertex.position)];
        const auto isSame = [&](const Vector3& normal) { return glm::dot(normal, vertex.normal) > 0.9999f; };
        // Equal normals count once. Otherwise a flat face that is split into two triangles at this
        // corner would pull the average towards itself.
        if (std::ranges::none_of(normals, isSame)) normals.push_back(vertex.normal);
    }
    for (Vertex& vertex : vertices) {
        Vector3 sum;
        // The sides of an eight-sided cylinder meet at 45 degrees, a cosine of 0.71, and blend.
        // Its caps meet them at 90 degrees, a cosine of 0, and keep their edge.
        for (const Vector3& normal : normalsAt[SpotOf(vertex.position)])
            if (glm::dot(normal, vertex.normal) > LeastSmoothCosine) sum += normal;
        vertex.normal = Normalized(sum);
    }
}

// Yields the part in its own space, before it is posed.
Vertices Form(const ModelPart& part, const ModelPart::Style& style) {
    Vertices vertices = BuildParts(part.parts, style);
    if (part.model) {
        // A model's triangles are added only after its parts are built, so one that includes
        // itself is still empty here.
        if (part.model->indices.empty()) Fail("\"{}\" is empty, or includes itself", part.model->address);
        // Only the part's own color tints a model, not one inherited through the style. White
        // leaves the model's colours as they are.
        const Color tint = part.color.value_or(Color::White());
        for (const uint32_t index : part.model->indices) {
            Vertex& vertex = vertices.emplace_back(part.model->vertices[index]);
            vertex.color = vertex.color * tint;
        }
    }
    const bool isPrimitive = !part.model && part.parts.empty();
    if (isPrimitive)
        for (const Vector3& point : Primitive(part, {style.sides, part.arc}))
            vertices.push_back({.position = point, .color = style.color});
    Deform(vertices, part);
    // Shading comes after deforming, since it reads the final corners. Nested parts and models
    // keep the normals that they came with.
    if (isPrimitive) ShadeFlat(vertices);
    if (isPrimitive && style.smooth) ShadeSmooth(vertices);
    return vertices;
}

Vertices Moved(Vertices vertices, const Matrix4& matrix) {
    // The inverse transpose keeps normals at right angles to their surface when the scale differs
    // between axes.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vector4(vertex.position, 1);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
    }
    // A mirroring matrix turns triangles inside out. Reversing the whole list restores their
    // winding and keeps the threes together: a b c d e f becomes f e d c b a.
    if (glm::determinant(matrix) < 0) std::ranges::reverse(vertices);
    return vertices;
}

// Expects vertices that are already moved, so bottom, top and upward are meant in the parent's
// space, whatever the part's rotation. Nested parts are painted over as well.
void Paint(Vertices& vertices, const ModelPart& part) {
    const Vector2 heights = HeightsOf(vertices);
    for (Vertex& vertex : vertices) {
        // The brighter one wins, so a group cannot dim its parts.
        vertex.emission = std::max(vertex.emission, part.emissive);
        // The gradient's colour is at the bottom, and the vertex keeps its own at the top.
        if (part.gradient)
            vertex.color = Lerp(*part.gradient, vertex.color, InverseLerp(heights.x, heights.y, vertex.position.y));
    }
    for (size_t i = 0; part.top && i < vertices.size(); i += 3) {
        const Vector3 facing = Facing(vertices[i].position, vertices[i + 1].position, vertices[i + 2].position);
        // Compares the cosine of the face's tilt without normalising. With a topAngle of 60 the
        // limit is 0.5, so a face tilted by 45 degrees, at 0.71, is painted. This comes after the
        // gradient and replaces it.
        if (facing.y < glm::length(facing) * std::cos(glm::radians(part.topAngle))) continue;
        for (size_t corner = i; corner < i + 3; ++corner) vertices[corner].color = *part.top;
    }
}

void Append(Vertices& vertices, const Vertices& more) {
    vertices.insert(vertices.end(), more.begin(), more.end());
}

// The count includes the original. Copies are made after painting, so each repeats the whole
// gradient instead of sharing one.
Vertices WithCopies(Vertices original, const ModelPart& part) {
    Vertices all = original;
    for (int copy = 1; copy < part.repeat.count; ++copy) {
        // Each copy is posed from the one before, so poses add up. With a position of [0, 1.2, 0]
        // and a scale of 0.78, the origin goes to 1.2 and then to 1.2 * 0.78 + 1.2 = 2.136.
        original = Moved(std::move(original), Pose(part.repeat.position, part.repeat.rotation, part.repeat.scale));
        Append(all, original);
    }
    // Each letter doubles all that is there so far, so "xz" makes four.
    for (const char axis : part.mirror) {
        Matrix4 flip;
        // Letters map to columns 0 to 2. Check has ruled out others, which would index past the
        // matrix.
        flip[axis - 'x'] *= -1;
        // Moved works on its own copy, so the list is not read while it grows.
        Append(all, Moved(all, flip));
    }
    return all;
}

// Runs before Form, which relies on these limits. The sides come as an argument because they may
// be inherited.
void Check(const ModelPart& part, int sides) {
    const std::initializer_list<bool> shapes{
        !!part.box,         !!part.wedge, !!part.sphere, !!part.icosphere,    !!part.cylinder,       !!part.cone,
        !!part.capsule,     !!part.torus, !!part.model,  !part.lathe.empty(), !part.extrude.empty(), !part.rod.empty(),
        !part.parts.empty()};
    if (std::ranges::count(shapes, true) != 1) Fail("expected exactly one shape");
    if (sides < 3 || sides > MostSides) Fail("sides run from 3 to {}", MostSides);
    if (part.detail > MostDetail) Fail("detail goes up to {}", MostDetail);
    if (part.repeat.count < 1 || part.repeat.count > MostCopies) Fail("a repeat counts from 1 to {}", MostCopies);
    if (part.mirror.size() > 3 || part.mirror.find_first_not_of("xyz") != std::string::npos)
        Fail("a mirror is x, y or z");
}

} // namespace

Vertices ModelPart::Build(Style style) const {
    // What the part leaves unset comes from the part around it.
    style = {color.value_or(style.color), smooth.value_or(style.smooth), sides.value_or(style.sides)};
    Check(*this, style.sides);
    Vertices vertices = Form(*this, style);
    // ShadeFlat may have dropped every triangle. This has to come before the lift, which would be
    // infinite for an empty list.
    if (vertices.empty()) Fail("the shape has no size");
    // Brings the lowest point to y 0 in the part's own space, before scale and rotation: a
    // cylinder of height 1 starts at -0.5 and is lifted by 0.5.
    const Vector3 lift(0, stand ? -HeightsOf(vertices).x : 0, 0);
    vertices = Moved(std::move(vertices), glm::translate(Pose(position, rotation, scale), lift));
    Paint(vertices, *this);
    return WithCopies(std::move(vertices), *this);
}

namespace {

// Triangles that share a corner, as lists of their numbers.
std::vector<std::vector<size_t>> PiecesOf(const Vertices& vertices) {
    // Each triangle links to another of its piece, or to itself when it is the root. At first each
    // is a piece of its own.
    std::vector<size_t> joinedTo(vertices.size() / 3);
    std::iota(joinedTo.begin(), joinedTo.end(), 0);
    // Follows the links to the root and shortens them on the way, so that later searches are
    // quick.
    const auto root = [&](size_t triangle) {
        while (joinedTo[triangle] != triangle) triangle = joinedTo[triangle] = joinedTo[joinedTo[triangle]];
        return triangle;
    };
    std::map<Spot, size_t> firstAt;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const auto [first, isNew] = firstAt.try_emplace(SpotOf(vertices[i].position), i / 3);
        // Linking to the first triangle seen at a spot is enough, since all later ones there link
        // to it too. Parts that merely touch at a corner therefore count as one piece.
        if (!isNew) joinedTo[root(i / 3)] = root(first->second);
    }
    std::map<size_t, std::vector<size_t>> pieces;
    for (size_t triangle = 0; triangle < joinedTo.size(); ++triangle) pieces[root(triangle)].push_back(triangle);
    std::vector<std::vector<size_t>> lists;
    lists.reserve(pieces.size());
    for (auto& [root, triangles] : pieces) lists.push_back(std::move(triangles));
    return lists;
}

// How far the farthest corner of the triangle lies before the plane.
float Beyond(const Vector4& plane, const Vertex* corners) {
    float farthest = -INFINITY;
    for (int corner = 0; corner < 3; ++corner)
        farthest = std::max(farthest, glm::dot(plane, Vector4(corners[corner].position, 1)));
    return farthest;
}

// The planes of a piece that is closed and convex, each as a normal and an offset that are negative inside; none for
// any other piece.
std::vector<Vector4> SolidPlanes(const Vertices& vertices, const std::vector<size_t>& triangles) {
    constexpr float Tolerance = 1e-4f;
    // Counts the triangles at each edge. The smaller spot goes first, so both directions of an
    // edge share one key.
    std::map<std::pair<Spot, Spot>, int> edges;
    Vector3 centre;
    for (const size_t triangle : triangles) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const Spot from = SpotOf(vertices[3 * triangle + corner].position);
            const Spot to = SpotOf(vertices[3 * triangle + (corner + 1) % 3].position);
            ++edges[std::minmax(from, to)];
            centre += vertices[3 * triangle + corner].position;
        }
    }
    // Closed means that each edge has exactly two triangles: a tetrahedron has six edges and four
    // triangles. An edge on the rim of a hole has one.
    if (std::ranges::any_of(edges, [](const auto& edge) { return edge.second != 2; })) return {};
    // The average of the corners lies inside a convex piece, so it tells which way is out without
    // relying on the winding.
    centre /= static_cast<float>(3 * triangles.size());
    std::vector<Vector4> planes;
    for (const size_t triangle : triangles) {
        const Vector3& corner = vertices[3 * triangle].position;
        Vector3 normal =
            Normalized(Facing(corner, vertices[3 * triangle + 1].position, vertices[3 * triangle + 2].position));
        if (glm::dot(normal, centre - corner) > 0) normal = -normal;
        planes.emplace_back(normal, -glm::dot(normal, corner));
    }
    // Convex means that no corner lies before any of the planes, apart from rounding.
    for (const Vector4& plane : planes)
        for (const size_t triangle : triangles)
            if (Beyond(plane, &vertices[3 * triangle]) > Tolerance) return {};
    return planes;
}

} // namespace

// Drops the triangles that lie wholly inside a solid piece other than their own. One that reaches
// in only partway stays whole, as nothing is cut.
Vertices WithoutEnclosed(const Vertices& vertices) {
    // So far inside that no rounding of the depth can bring a triangle to the surface.
    constexpr float Margin = 1e-3f;
    const std::vector<std::vector<size_t>> pieces = PiecesOf(vertices);
    std::vector<std::vector<Vector4>> solids;
    solids.reserve(pieces.size());
    for (const std::vector<size_t>& triangles : pieces) solids.push_back(SolidPlanes(vertices, triangles));
    const auto isWithin = [&](const std::vector<Vector4>& planes, size_t triangle) {
        // Without the test for emptiness, a piece that is not solid would hide everything, since
        // all_of holds for an empty list. Three corners are enough to test, because a convex solid
        // that holds them holds the whole triangle.
        return !planes.empty() && std::ranges::all_of(planes, [&](const Vector4& plane) {
            return Beyond(plane, &vertices[3 * triangle]) < -Margin;
        });
    };
    std::vector<bool> isHidden(vertices.size() / 3);
    for (size_t piece = 0; piece < pieces.size(); ++piece)
        for (size_t other = 0; other < pieces.size(); ++other)
            if (other != piece)
                for (const size_t triangle : pieces[piece])
                    if (!isHidden[triangle] && isWithin(solids[other], triangle)) isHidden[triangle] = true;
    Vertices kept;
    for (size_t i = 0; i < vertices.size(); ++i)
        if (!isHidden[i / 3]) kept.push_back(vertices[i]);
    return kept;
}

// Build errors gain the part's number at each level on the way up, so a nested one reads
// "parts[1]: parts[0]: expected exactly one shape".
Vertices BuildParts(const std::vector<ModelPart>& parts, const ModelPart::Style& style) {
    Vertices vertices;
    for (size_t i = 0; i < parts.size(); ++i) {
        try {
            Append(vertices, parts[i].Build(style));
        } catch (const Error& error) {
            Fail("parts[{}]: {}", i, error.what());
        }
    }
    return vertices;
}

} // namespace Engine
