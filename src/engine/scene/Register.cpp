/*
 * Reads layers and layer masks from content and registers the scene's types.
 */
#include "engine/scene/Register.h"

namespace Engine {

void Serializer<Layer>::Read(Layer& value, const Json& json, Reader& reader) {
    const Json* number = json.IsNumber() ? &json : Assets::FindConstant("Layers", reader.String(json));
    if (!number) reader.Fail("there is no layer \"{}\"", reader.String(json));
    Serializer<int>::Read(value.number, *number, reader);
    // LayerMask::Of shifts 1u by this number, which C++ leaves undefined below 0 and from 32 up.
    if (value.number < 0 || value.number > 31) reader.Fail("layers run from 0 to 31");
}

void Serializer<LayerMask>::Read(LayerMask& value, const Json& json, Reader& reader) {
    std::vector<Layer> layers;
    Serializer<decltype(layers)>::Read(layers, json, reader);
    // A mask starts with all bits set, so it is cleared first: layers 0 and 3 give 1 | 8 = 9, an
    // empty list 0.
    value.bits = 0;
    for (const Layer layer : layers) value.bits |= LayerMask::Of(layer).bits;
}

void RegisterSceneTypes(TypeRegistry& types) {
    types.Add<GameObject, Transform, ObjectTemplate>();
}

} // namespace Engine
