/*
 * Splits a shader file into a common part and two stages, with includes put in place, and joins
 * them into complete sources when a program is first asked for. LoadFile fills the three strings
 * that OnDevice reads. OnDevice keeps one result per output, failures included.
 */
#include "engine/render/Shader.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/GpuProgram.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Assets.h"

#include <sstream>

namespace Engine {

Asset<Shader> Shader::Find(const std::string& name) {
    return Assets::Load<Shader>("shaders/" + name + ".shader");
}

void Shader::LoadFile(const std::filesystem::path& path) {
    const auto included = [](const std::string& name) { return Assets::Load<Shader>("shaders/" + name)->common; };
    if (path.extension() == ".shader") common = included("Prelude.glsl");

    // The line marks make the compiler's messages point into the file.
    std::string* section = &common;
    *section += "#line 1\n";
    std::istringstream lines(ReadFile(path));
    int nextLine = 2;
    for (std::string line; std::getline(lines, line); ++nextLine) {
        if (line.starts_with("#pragma vertex")) {
            section = &vertexStage;
        } else if (line.starts_with("#pragma fragment")) {
            section = &fragmentStage;
        } else if (line.starts_with("#include \"")) {
            const size_t start = line.find('"') + 1;
            *section += included(line.substr(start, line.find('"', start) - start));
        } else {
            *section += line + '\n';
            continue;
        }
        *section += fmt::format("#line {}\n", nextLine);
    }
}

GpuProgram* Shader::OnDevice(Output output) const {
    GraphicsDevice* device = Graphics::Device();
    if (!device) return nullptr;
    auto& program = programs.at(static_cast<size_t>(output));
    // A filled optional may hold null: that is a failed compile, remembered so that it is neither
    // repeated nor logged again.
    if (program) return program->get();
    // GLSL wants the version before everything else, so it cannot sit in the common part.
    const std::string version = "#version 300 es\n";
    const std::string fragment = output == Output::Color ? common + fragmentStage : "void main() {}\n";
    try {
        program = device->Program(version + "#define VERTEX\n" + common + vertexStage, version + fragment);
    } catch (const Error& error) {
        program = nullptr;
        Log::Error("{}: {}", address, error.what());
    }
    return program->get();
}

} // namespace Engine
