/*
 * Builds a shader program from two sources and feeds its uniforms. The constructor compiles, links
 * and then asks the driver which uniforms are active, so the shader itself decides what Use looks
 * up. Use makes the program current and sets the values found in property blocks; Place then sets
 * the matrix and tint, and can be repeated for further calls that share the rest.
 */
#include "engine/render/GpuProgram.h"

#include "engine/base/Error.h"
#include "engine/render/DrawCall.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

using Text = std::array<char, 2048>;

// 0 for a type that no property can serve.
int FloatsIn(GLenum type) {
    switch (type) {
    case GL_BOOL:
    case GL_INT:
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    case GL_FLOAT_MAT4: return 16;
    default: return 0;
    }
}

} // namespace

GpuProgram::GpuProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    Attach(GL_VERTEX_SHADER, vertexSource);
    Attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.name);
    GLint isLinked = 0;
    glGetProgramiv(program.name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Text message{};
        glGetProgramInfoLog(program.name, message.size(), nullptr, message.data());
        // The program member is already built, so throwing from the constructor still deletes it.
        Fail("{}", message.data());
    }
    // Must come before ListUniforms, which leaves out these two by their locations. A name the
    // shader does not use gives -1, which the glUniform calls ignore.
    matrixLocation = glGetUniformLocation(program.name, "objectToWorld");
    tintLocation = glGetUniformLocation(program.name, "tint");
    ListUniforms();
}

// The shader is attached and marked for deletion before its status is checked, so a failure leaks
// nothing: it goes when the program does. Until then it can still be queried.
void GpuProgram::Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program.name, shader);
    glDeleteShader(shader); // it lasts as long as the program
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    Text message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    Fail("{}", message.data());
}

void GpuProgram::ListUniforms() {
    GLint uniformCount = 0;
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &uniformCount);
    int textureCount = 0;
    for (GLint index = 0; index < uniformCount; ++index) {
        Text name{};
        Uniform uniform{};
        glGetActiveUniform(program.name, index, name.size(), nullptr, &uniform.count, &uniform.type, name.data());
        uniform.location = glGetUniformLocation(program.name, name.data());
        if (uniform.location == matrixLocation || uniform.location == tintLocation) continue;
        uniform.name = name.data();
        // OpenGL reports an array as "weights[0]", while properties are looked up as "weights".
        // The length stays in count.
        if (uniform.name.ends_with("[0]")) uniform.name.resize(uniform.name.rfind('['));
        const bool isTexture = uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_2D_SHADOW;
        // Fails while loading rather than at the first draw, and assures SetNumbers of at least
        // one float per uniform.
        if (!isTexture && FloatsIn(uniform.type) == 0) Fail("{} is of a type that no property has", uniform.name);
        // Samplers get units 0, 1, 2 and so on in the order listed, with numbers in between taking
        // none.
        uniform.textureUnit = isTexture ? textureCount++ : -1;
        uniforms.push_back(std::move(uniform));
    }
}

void GpuProgram::Use(const DrawCall& call, const PropertyBlock& passValues, const Texture& white) const {
    glUseProgram(program.name);
    for (const Uniform& uniform : uniforms) {
        const PropertyBlock::Property* value = nullptr;
        // The first block that has the name wins: the call's, then the material's, then the
        // pass's.
        for (const PropertyBlock* block : {call.properties, &call.material->properties, &passValues})
            if (block && !value) value = block->Find(uniform.name);
        if (uniform.textureUnit < 0) {
            SetNumbers(uniform, value);
            continue;
        }
        // A property found without a texture falls back to white, not to the next block.
        const Texture* texture = value && value->texture ? value->texture.Get() : &white;
        // Overrides the main texture alone; other samplers keep what the blocks gave them.
        if (call.texture && uniform.name == Material::MainTexture) texture = call.texture;
        texture->OnDevice().Bind(uniform.textureUnit);
        glUniform1i(uniform.location, uniform.textureUnit);
    }
}

void GpuProgram::SetNumbers(const Uniform& uniform, const PropertyBlock::Property* value) {
    // An array of three vec4 needs 12 floats.
    const size_t needed = FloatsIn(uniform.type) * uniform.count;
    std::vector<float> padded;
    // OpenGL reads as many floats as the uniform holds, so a missing or short value is filled up
    // in a copy. A "_Color" of three numbers gets 1 as its fourth, and other uniforms get 0.
    if (!value || value->numbers.size() < needed) {
        if (value) padded = value->numbers;
        padded.resize(needed, uniform.name == "_Color" ? 1 : 0);
    }
    // An empty padded means that value exists and is long enough, since needed is never 0.
    const float* numbers = padded.empty() ? value->numbers.data() : padded.data();
    switch (uniform.type) {
    case GL_INT:
        // Properties hold floats, so integers are converted, dropping any fraction. The temporary
        // vector lives until the call is over.
        return glUniform1iv(uniform.location, uniform.count, std::vector<GLint>(numbers, numbers + needed).data());
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, uniform.count, numbers);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, uniform.count, numbers);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, uniform.count, numbers);
    case GL_FLOAT_MAT4: return glUniformMatrix4fv(uniform.location, uniform.count, GL_FALSE, numbers);
    // Serves bools as well as floats: OpenGL takes any number but 0 as true.
    default: return glUniform1fv(uniform.location, uniform.count, numbers);
    }
}

// Writes to whichever program is current, so Use must have come first.
void GpuProgram::Place(const DrawCall& call) const {
    // The address of the first of 16 floats in a row, by columns as OpenGL expects, hence no
    // transposing.
    glUniformMatrix4fv(matrixLocation, 1, GL_FALSE, &call.matrix[0].x);
    glUniform4f(tintLocation, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
}

} // namespace Engine
