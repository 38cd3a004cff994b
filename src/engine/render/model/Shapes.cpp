/*
 * Builds every primitive as a flat list of corners, three a triangle, wound so that the cross
 * product of a triangle's edges points outwards. Cylinder goes through Lathe, which like Capsule
 * and Torus ends in Revolve; Wedge is an Extrude given a quarter turn. Box and Icosphere are
 * convex about the origin, so AddOuterFace can settle their winding, while swept shapes depend on
 * the direction of their profile or outline. Triangulate closes the ends of an Extrude and the cut
 * faces of a partial Revolve.
 */
#include "engine/render/model/Shapes.h"

#include "engine/base/Error.h"

#include <numbers>
#include <numeric>
#include <utility>

namespace Engine::Shapes {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Fixed, whatever the sweep asks for: the sweep's sides count only the steps around the ring.
constexpr int TubeSides = 6;

// A fan about the first corner, so the corners must run in order round a convex face: four of them
// give 0 1 2 and 0 2 3.
void AddFace(Triangles& triangles, const std::vector<Vector3>& corners) {
    for (size_t i = 2; i < corners.size(); ++i)
        triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
}

// For a convex shape about the origin, whichever way round the corners run.
void AddOuterFace(Triangles& triangles, std::vector<Vector3> corners) {
    // With the origin inside, the first corner doubles as the outward direction; a normal that
    // points against it means the corners run the wrong way.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0)
        std::ranges::reverse(corners);
    AddFace(triangles, corners);
}

Vector2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Positive for a left turn.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    // Twice the signed area of the triangle, and 0 for three points in line: (0, 0), (1, 0), (0,
    // 1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Cuts an anticlockwise outline into triangles, ear by ear, and gives the indices of their corners.
std::vector<size_t> Triangulate(const std::vector<Vector2>& outline) {
    // The indices of the corners not yet cut off. Each cut removes one until two are left, so n
    // corners give n - 2 triangles.
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<size_t> corners;
    for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vector2 &a = outline[ear[0]], &b = outline[ear[1]], &c = outline[ear[2]];
        // Corners are skipped by value, not by index, so a point that repeats one of them does not
        // block the ear. A point on an edge does.
        const auto isInside = [&](size_t index) {
            const Vector2& p = outline[index];
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A corner in line with its neighbours is no left turn, yet it must go or the loop would
        // stall on it. Its triangle has no area.
        const bool isStraight = std::abs(Turn(a, b, c)) < 1e-7f;
        if (isStraight || (Turn(a, b, c) > 0 && std::ranges::none_of(left, isInside))) {
            corners.insert(corners.end(), ear.begin(), ear.end());
            left.erase(left.begin() + at);
            // The cut gives two corners new neighbours, so all those left may be tried again
            // before giving up.
            misses = 0;
        } else if (++misses > left.size()) {
            Fail("the outline crosses itself");
        }
    }
    return corners;
}

// An anticlockwise outline with every edge moved inwards.
std::vector<Vector2> Inset(const std::vector<Vector2>& outline, float distance) {
    // The left side of an edge is the inside only because the outline is anticlockwise.
    const auto inwards = [](Vector2 from, Vector2 to) { return Normalized(Vector2(from.y - to.y, to.x - from.x)); };
    std::vector<Vector2> inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vector2 before = inwards(outline[(i + count - 1) % count], outline[i]);
        const Vector2 after = inwards(outline[i], outline[(i + 1) % count]);
        // Keeps both edges at the full distance: at a right angle the divisor is 1, so (0, 0)
        // moved by 0.1 becomes (0.1, 0.1). The floor of 0.25 keeps a very sharp corner from
        // shooting far away.
        inset.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), 0.25f));
    }
    return inset;
}

// Turns a profile whose outside is on its right about the y axis. A part of a turn gets its two cut faces.
Triangles Revolve(const std::vector<Vector2>& profile, Sweep sweep) {
    const bool isWhole = sweep.degrees >= 360;
    const auto at = [&](size_t point, int side) {
        // In a whole turn the last side wraps to angle 0, so the seam meets exactly instead of
        // within rounding.
        const float share = static_cast<float>(isWhole ? side % sweep.sides : side) / static_cast<float>(sweep.sides);
        const Vector2 around = OnCircle(glm::radians(sweep.degrees) * share) * profile[point].x;
        return Vector3(around.x, profile[point].y, around.y);
    };
    Triangles triangles;
    // Where one end of a segment lies on the axis, two corners of its quad meet and one of the two
    // triangles has no area.
    for (int side = 0; side < sweep.sides; ++side)
        for (size_t i = 1; i < profile.size(); ++i)
            AddFace(triangles, {at(i - 1, side), at(i, side), at(i, side + 1), at(i - 1, side + 1)});
    if (isWhole) return triangles;
    const std::vector<size_t> cut = Triangulate(profile);
    // The starting cut faces back against the sweep, so its triangles run in reverse; the one at
    // the end keeps their order.
    for (auto point = cut.rbegin(); point != cut.rend(); ++point) triangles.push_back(at(*point, 0));
    for (const size_t point : cut) triangles.push_back(at(point, sweep.sides));
    return triangles;
}

} // namespace

Triangles Box(const Vector3& size, float bevel) {
    const Vector3 half = size / 2.0f;
    // The cap stops a large bevel from turning faces inside out. Size (2, 1, 1) with bevel 0.1
    // gives half (1, 0.5, 0.5) and inner (0.9, 0.4, 0.4).
    const Vector3 inner = half - std::min({bevel, half.x, half.y, half.z});
    Triangles triangles;
    for (int x = 0; x < 3; ++x) {
        const int y = (x + 1) % 3, z = (x + 2) % 3;
        // Where the face across an axis ends, towards the corner with those signs.
        const auto at = [&](int axis, float signX, float signY, float signZ) {
            Vector3 point = inner;
            point[axis] = half[axis];
            // The signs follow the three turning axes, not the fixed x, y and z of the box.
            point[x] *= signX, point[y] *= signY, point[z] *= signZ;
            return point;
        };
        for (const float a : {-1.0f, 1.0f}) {
            AddOuterFace(triangles, {at(x, a, -1, -1), at(x, a, -1, 1), at(x, a, 1, 1), at(x, a, 1, -1)});
            for (const float b : {-1.0f, 1.0f}) {
                // The strip that joins the face across x to the one across y. Without a bevel it
                // has no width but is still added.
                AddOuterFace(triangles, {at(x, a, b, -1), at(y, a, b, -1), at(y, a, b, 1), at(x, a, b, 1)});
                // A corner triangle touches all three axes, so the first turn already makes all
                // eight.
                if (x > 0) continue;
                for (const float c : {-1.0f, 1.0f})
                    AddOuterFace(triangles, {at(x, a, b, c), at(y, a, b, c), at(z, a, b, c)});
            }
        }
    }
    return triangles;
}

Triangles Wedge(const Vector3& size) {
    const Vector3 half = size / 2.0f;
    Triangles triangles = Extrude({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, size.x, 0);
    // The minus sign makes this a quarter turn about y. Without it the wedge would be a mirror
    // image, with every triangle inside out.
    for (Vector3& point : triangles) point = {-point.z, point.y, point.x};
    return triangles;
}

Triangles Icosphere(float radius, int subdivisions) {
    // Even steps lie on the upper ring and odd ones on the lower, 36 degrees apart, all at
    // distance 1 from the centre.
    const auto onRing = [](int step) {
        const Vector2 around = OnCircle(static_cast<float>(step % 10) * Pi / 5);
        return Normalized(Vector3(around.x, step % 2 == 0 ? 0.5f : -0.5f, around.y));
    };
    Triangles triangles;
    for (int step = 0; step < 10; ++step) {
        // Three steps in a row make a triangle of the band; two steps apart stay on one ring and
        // join its pole. Ten of each make the 20 faces.
        AddOuterFace(triangles, {onRing(step), onRing(step + 1), onRing(step + 2)});
        AddOuterFace(triangles, {onRing(step), onRing(step + 2), step % 2 == 0 ? Axis::Up : -Axis::Up});
    }
    for (int round = 0; round < subdivisions; ++round) {
        const Triangles coarse = std::exchange(triangles, {});
        for (size_t i = 0; i < coarse.size(); i += 3) {
            const Vector3 &a = coarse[i], &b = coarse[i + 1], &c = coarse[i + 2];
            // Pushing the midpoints out to the unit sphere is what rounds the shape, so the radius
            // has to wait until the last round.
            const Vector3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
            triangles.insert(triangles.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
    }
    for (Vector3& point : triangles) point *= radius;
    return triangles;
}

Triangles Lathe(std::vector<Vector2> profile, Sweep sweep) {
    if (profile.size() < 2) Fail("a profile needs two points");
    // An end off the axis gets a point on it at the same height, which closes it with a flat disc.
    // An end already on the axis stays as it is.
    if (profile.front().x > 0) profile.insert(profile.begin(), Vector2(0, profile.front().y));
    if (profile.back().x > 0) profile.emplace_back(Vector2(0, profile.back().y));
    return Revolve(profile, sweep);
}

Triangles Cylinder(float radius, float height, float bevel, Sweep sweep) {
    const float top = height / 2;
    // Limited so that the two bevels at most meet half way up, and the ends at most shrink to a
    // point.
    const float cut = std::min({bevel, radius, top});
    return Lathe({{radius - cut, -top}, {radius, cut - top}, {radius, top - cut}, {radius - cut, top}}, sweep);
}

Triangles Capsule(float radius, float height, Sweep sweep) {
    // Steps in a quarter circle: 8 sides give 2, 12 give 3.
    const int steps = std::max((sweep.sides + 2) / 4, 2);
    const Vector2 centre(0, std::max(height / 2 - radius, 0.0f));
    // The pole is written out so that its x is exactly 0, which the cosine of a rounded quarter
    // turn would not be.
    std::vector<Vector2> profile{centre + Vector2(0, radius)};
    for (int step = steps - 1; step >= 0; --step)
        profile.push_back(centre + OnCircle(Pi / 2 * static_cast<float>(step) / static_cast<float>(steps)) * radius);
    // Mirrors the upper half from equator to pole. The list then runs downwards, so it is reversed
    // for Revolve.
    for (int step = steps; step >= 0; --step) profile.push_back(profile[step] * Vector2(1, -1));
    std::ranges::reverse(profile);
    return Revolve(profile, sweep);
}

Triangles Torus(float radius, float tubeRadius, Sweep sweep) {
    std::vector<Vector2> profile;
    // The last step repeats the first point to close the tube. Lathe would add points on the axis
    // and fill the hole.
    for (int step = 0; step <= TubeSides; ++step)
        profile.push_back(Vector2(radius, 0) +
                          OnCircle(2 * Pi * static_cast<float>(step % TubeSides) / TubeSides) * tubeRadius);
    return Revolve(profile, sweep);
}

Triangles Extrude(std::vector<Vector2> outline, float depth, float bevel) {
    if (outline.size() < 3) Fail("an outline needs three points");
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // Inset and Triangulate both need an anticlockwise outline. The signed sum is right for a
    // concave one too.
    if (area < 0) std::ranges::reverse(outline);

    const float back = depth / 2;
    const float cut = std::min(bevel, back);
    const std::vector<Vector2> face = Inset(outline, cut);
    // Four points from back to front, so each edge of the outline gets a bevel, a side and another
    // bevel.
    const auto section = [&](size_t i) {
        return std::array<Vector3, 4>{
            {{face[i], -back}, {outline[i], cut - back}, {outline[i], back - cut}, {face[i], back}}};
    };
    Triangles triangles;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto here = section(i), next = section((i + 1) % outline.size());
        for (size_t ring = 1; ring < here.size(); ++ring)
            AddFace(triangles, {here[ring - 1], next[ring - 1], next[ring], here[ring]});
    }
    // The indices also fit the inset face, which has the same corners in the same order. The back
    // cap runs in reverse to look towards -z.
    const std::vector<size_t> cap = Triangulate(outline);
    for (auto point = cap.rbegin(); point != cap.rend(); ++point) triangles.emplace_back(face[*point], -back);
    for (const size_t point : cap) triangles.emplace_back(face[point], back);
    return triangles;
}

} // namespace Engine::Shapes
