#pragma once

// The header for a file that registers classes: the field-table machinery, and the serializers of the scene's types.

#include "engine/reflect/Register.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentReader.h"

namespace Engine {

template <>
struct Serializer<Layer> : PlainSerializer<Layer> {
    static void Read(Layer& value, const Json& json, Reader& reader);
};

template <>
struct Serializer<LayerMask> : PlainSerializer<LayerMask> {
    static void Read(LayerMask& value, const Json& json, Reader& reader);
};

// In a save file an asset is its StoredId, which is looked for among the loaded assets.
template <class T>
struct Serializer<Asset<T>> : PlainSerializer<Asset<T>> {
    using Referent = T;

    static void Bind(Asset<T>& value, Instance target) {
        T* asset = target.As<T>();
        value = asset ? Asset<T>(target.As<DataAsset>()->shared_from_this(), asset) : nullptr;
    }
    static void Read(Asset<T>& value, const Json& json, Reader& reader) {
        const std::shared_ptr<DataAsset> asset = Assets::Resolve(json, IdOf<T>(), reader);
        Bind(value, asset ? TypeRegistry::InstanceOf(*asset) : Instance());
    }
    static void Write(const Asset<T>& value, JsonWriter& writer) {
        writer.String(value ? value.Owner()->StoredId() : "");
    }
};

template <class T>
struct Serializer<Template<T>> : PlainSerializer<Template<T>> {
    static void Read(Template<T>& value, const Json& json, Reader& reader) {
        Asset<ObjectTemplate> asset;
        Serializer<Asset<ObjectTemplate>>::Read(asset, json, reader);
        value = {asset, asset ? PartOf(*asset->root, IdOf<T>()).template As<T>() : nullptr};
        if (asset && !value) reader.Fail("\"{}\" has no {} on its root", asset->address, IdOf<T>()->name);
    }
};

void RegisterSceneTypes(TypeRegistry& types);

} // namespace Engine
