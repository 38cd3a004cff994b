#pragma once

#include "engine/render/GlObject.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

struct DrawCall;

// A linked shader on the graphics device, and the uniforms that it reads.
class GpuProgram {
public:
    // Throws the compiler's message.
    GpuProgram(const std::string& vertexSource, const std::string& fragmentSource);

    // Makes it current and gives every uniform its value from the call, its material or else the pass.
    void Use(const DrawCall& call, const PropertyBlock& passValues, const Texture& white) const;
    // The uniforms that differ with every call.
    void Place(const DrawCall& call) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        GLint count;
        int textureUnit; // -1 for numbers
    };

    struct Program {
        Program() = default;
        Program(const Program&) = delete;
        ~Program() { glDeleteProgram(name); }

        GLuint name = glCreateProgram();
    };

    void Attach(GLenum stage, const std::string& source) const;
    void ListUniforms();
    static void SetNumbers(const Uniform& uniform, const PropertyBlock::Property* value);

    Program program;
    std::vector<Uniform> uniforms;
    GLint matrixLocation = -1;
    GLint tintLocation = -1;
};

} // namespace Engine
