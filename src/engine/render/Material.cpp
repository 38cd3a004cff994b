/*
 * Looks up the shader by name, both on construction and after loading.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace Engine {

// The name is declared before loadedShader, so it is already moved in when the lookup reads it.
Material::Material(std::string shaderName) : shader(std::move(shaderName)), loadedShader(Shader::Find(shader)) {}

Asset<Material> Material::Copy() const {
    Asset<Material> copy = MakeAsset<Material>(*this);
    // The copy must not pass for the asset at the original's address.
    copy->address.clear();
    return copy;
}

void Material::OnLoaded() {
    loadedShader = Shader::Find(shader);
}

} // namespace Engine
