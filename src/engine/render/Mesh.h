#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Asset.h"

#include <vector>

namespace Engine {

class GpuMesh;

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
    float emission = 0; // at 1 the colour is shown as it is, whatever the light
};

// Triangles, whose corners run clockwise when seen from the front. Content writes one as a Model.
class Mesh : public DataAsset {
public:
    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // A rectangle in the xy plane that faces -z and shows a whole texture.
    static Asset<Mesh> Quad(const Rect& rect);

    void Clear();
    // Three vertices a triangle. Those that are alike are kept once.
    void AddTriangles(const std::vector<Vertex>& corners);
    // The corners go bottom left, top left, top right, bottom right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // To be called after every change, which may be every frame. Throws for an index without a vertex.
    void Apply();

    // As of the last Apply.
    const Bounds& LocalBounds() const { return bounds; }

    // The device's copy, brought up to date. For the drawing code alone.
    GpuMesh& OnDevice() const;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    REFLECT(Mesh, DataAsset)

private:
    Bounds bounds;
    mutable std::shared_ptr<GpuMesh> gpu;
    mutable bool isUploaded = false;
};

} // namespace Engine
