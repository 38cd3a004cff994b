#pragma once

#include "engine/scene/Asset.h"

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

    // Compiled on first use. Null, after one logged error, when that fails. For the drawing code alone.
    GpuProgram* OnDevice() const;

private:
    std::string source; // with its includes in place
    mutable std::shared_ptr<GpuProgram> gpu;
    mutable bool isCompiled = false;
};

} // namespace Engine
