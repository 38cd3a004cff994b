#pragma once

#include "engine/scene/Asset.h"

#include <array>
#include <optional>

namespace Engine {

class GpuProgram;

// A program in GLSL ES 3.00, from shaders/<name>.shader:
//
//     #include "Lighting.glsl"      // from the shaders folder; Prelude.glsl, which lists the inputs, is always there
//     uniform vec4 _Color;          // what comes first is seen by both stages
//     varying vec4 shade;
//     #pragma vertex                // a shader for blits includes "Blit.glsl" and leaves this stage out
//     void main() { .. }
//     #pragma fragment
//     void main() { fragment = shade; }
//
// A uniform that nobody sets is zero, except that "_Color" and textures are white.
class Shader : public DataAsset {
public:
    // "Hidden/SDFPainterInit". Throws when there is none.
    static Asset<Shader> Find(const std::string& name);

    void LoadFile(const std::filesystem::path& path) override;

    bool Mentions(std::string_view word) const { return (common + fragmentStage).find(word) != std::string::npos; }

    // Shadows are cast with the vertex stage alone, so they follow whatever it does to the mesh.
    enum class Output { Color, DepthOnly };
    // Compiled on first use, once while the graphics device lasts. Null without a device, and after one logged error
    // when compiling fails. For the drawing code alone.
    GpuProgram* OnDevice(Output output) const;

private:
    // Each with its includes in place.
    std::string common;
    std::string vertexStage;
    std::string fragmentStage;
    mutable std::array<std::optional<std::shared_ptr<GpuProgram>>, 2> programs; // by output
};

} // namespace Engine
