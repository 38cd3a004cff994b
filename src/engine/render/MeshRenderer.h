#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Draws a mesh where its object is. In content: "MeshRenderer": "models/trees/Pine", or an object with a "mesh".
class MeshRenderer : public Renderer {
public:
    static constexpr std::string_view Shorthand = "mesh";

    const Asset<Mesh>& GetMesh() const { return mesh; }
    // Also to be called when the mesh has changed its bounds.
    void SetMesh(Asset<Mesh> value);

    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& calls) override;

    REFLECT(MeshRenderer, Renderer, mesh)

private:
    Asset<Mesh> mesh;
};

} // namespace Engine
