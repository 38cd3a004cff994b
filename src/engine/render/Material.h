#pragma once

#include "engine/render/PropertyBlock.h"

namespace Engine {

class Shader;

// How a shader's output, which is premultiplied by its alpha, joins what is there already.
enum class Blend { Opaque, Alpha, Additive };

// A shader, values for it, and how its output is laid down. Only opaque materials write depth and cast shadows.
//
//     {"$type": "Material", "shader": "Unlit", "blend": "Additive", "properties": {"_Color": "fire"}}
//
// "Lit" and "Unlit" both multiply the vertex colour by "_Color". "Lit" adds "_EmissionColor"; "Unlit" reads "_MainTex".
// Ready to use: materials/Lit, and materials/Transparent and materials/Additive, which are unlit and double-sided.
class Material : public DataAsset {
public:
    static constexpr std::string_view MainTexture = "_MainTex";

    Material() = default;
    // Throws when there is no shader of that name.
    explicit Material(std::string shaderName);

    Asset<Material> Copy() const;
    const Shader& GetShader() const { return *loadedShader; }

    void OnLoaded() override;

    PropertyBlock properties;
    Blend blend = Blend::Opaque;
    bool depthTest = true; // false shows it through whatever stands in front
    bool doubleSided = false;

    REFLECT(Material, DataAsset, shader, properties, blend, depthTest, doubleSided)

private:
    std::string shader = "Lit";
    Asset<Shader> loadedShader;
};

} // namespace Engine
