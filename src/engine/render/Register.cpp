/*
 * Makes the render types known by name and file extension, and reads property blocks from content.
 * A block's JSON does not state types, so Read infers each from the shape of the value and passes
 * it on to that type's own serializer.
 */
#include "engine/render/Register.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PreparedMaterials.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"

namespace Engine {

void Serializer<PropertyBlock>::Read(PropertyBlock& block, const Json& json, Reader& reader) {
    // The first argument only supplies the type and a starting value: T picks the serializer, and
    // then the overload of Set.
    const auto readAs = [&]<class T>(T value, const Json::Member& member) {
        Serializer<T>::Read(value, member.value, reader);
        block.Set(member.name, value);
    };
    for (const Json::Member& member : reader.Object(json)) {
        const Reader::Inside inside(reader, member.name);
        const auto* text = member.value.If<std::string>();
        if (member.value.IsNumber())
            readAs(0.0f, member);
        else if (!text)
            readAs(std::vector<float>(), member);
        else if (text->find('/') == std::string::npos)
            readAs(Color(), member);
        else
            readAs(Asset<Texture>(), member);
    }
}

void Serializer<PropertyBlock>::Write(const PropertyBlock&, JsonWriter&) {
    // Any attempt to save a block fails, even for an empty one.
    Fail("A property block cannot be saved");
}

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Texture, Sprite, RenderTexture, Mesh, Shader, Material>();
    types.Add<Camera, Light, Renderer, MeshRenderer, SpriteRenderer, PreparedMaterials>();
    // Pictures are registered as Sprite, not as the plain Texture.
    for (const char* extension : {".png", ".svg"}) Assets::AddFileType(extension, IdOf<Sprite>());
    for (const char* extension : {".shader", ".glsl"}) Assets::AddFileType(extension, IdOf<Shader>());
}

} // namespace Engine
