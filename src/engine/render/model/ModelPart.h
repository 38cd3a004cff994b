#pragma once

#include "engine/render/Mesh.h"

#include <optional>

namespace Engine {

// One entry of a model: exactly one shape, and how it is formed, placed, painted and copied, in that order. A shape is
// centred on its position unless it is given by points.
struct ModelPart {
    // Each copy is the one before it, scaled, turned and moved about the origin of the group that holds the part.
    struct Repeat {
        int count = 1;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};

        REFLECT(Repeat, (), count, position, rotation, scale)
    };

    // What a group hands down to the parts that do not say otherwise.
    struct Style {
        Color color;
        bool smooth = false;
        int sides = 8;
    };

    // Three vertices a triangle. Throws for a part that makes no sense.
    std::vector<Vertex> Build(Style style) const;

    // The shape
    std::optional<Vector3> box;      // size
    std::optional<Vector3> wedge;    // size; a ramp that rises towards +z
    std::optional<float> sphere;     // radius
    std::optional<float> icosphere;  // radius; 20 faces, four times as many for each "detail"
    std::optional<Vector2> cylinder; // radius and height, like the next two
    std::optional<Vector2> cone;
    std::optional<Vector2> capsule; // the height includes both caps
    std::optional<Vector2> torus;   // radius of the ring and of its tube; it lies flat
    std::vector<Vector2> lathe;     // [radius, y] from the bottom up, turned about y; the ends are closed
    std::vector<Vector2> extrude;   // an outline of [x, y], made "thickness" deep along z
    std::vector<Vector3> rod;       // a path of cylinders, each "thickness" across
    Asset<Mesh> model;              // another model, which "color" tints
    std::vector<ModelPart> parts;   // a group

    // Its form
    std::optional<int> sides; // of anything round; 8 unless a group says otherwise
    float arc = 360;          // of anything round: only this many degrees, from +x towards +z
    int detail = 0;           // up to 3
    float thickness = 0.2f;
    float bevel = 0;            // cuts the edges of a box, a cylinder or an extruded outline
    Vector2 taper{1};           // the scale of its top along x and z: 0 is a point, [1, 0] a roof
    float jitter = 0;           // moves every corner up to this far, for rocks and snow
    int seed = 0;               // of the jitter
    std::optional<bool> smooth; // shades it as a curved surface; sharp edges stay sharp

    // Its place
    bool stand = false; // puts its underside, not its centre, at the position
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};

    // Its paint
    std::optional<Color> color;
    std::optional<Color> gradient; // the colour of its lowest point, fading out upwards
    std::optional<Color> top;      // the colour of the faces that look up, such as a cap of snow
    float topAngle = 50;           // how steep those faces may be
    float emissive = 0;            // at 1 it ignores light and shadow

    // Its copies
    Repeat repeat;
    std::string mirror; // "x" adds its mirror image across x = 0; "xz" makes four

    REFLECT(ModelPart, (), box, wedge, sphere, icosphere, cylinder, cone, capsule, torus, lathe, extrude, rod, model,
            parts, sides, arc, detail, thickness, bevel, taper, jitter, seed, smooth, stand, position, rotation, scale,
            color, gradient, top, topAngle, emissive, repeat, mirror)
};

// The triangles of a list of parts. What it throws names the part.
std::vector<Vertex> BuildParts(const std::vector<ModelPart>& parts, const ModelPart::Style& style);

// Without the triangles that lie wholly inside a closed, convex piece of the same list: in a mesh that is only ever
// drawn opaque, neither a camera nor the sun can reach them.
std::vector<Vertex> WithoutEnclosed(const std::vector<Vertex>& vertices);

} // namespace Engine
