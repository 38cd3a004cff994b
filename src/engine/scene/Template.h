#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// The objects of a template file. They never wake; they are only looked at and copied.
class ObjectTemplate : public DataAsset {
public:
    std::unique_ptr<GameObject> root;
};

// A template whose root object carries a T. Following an empty one throws. Declaring one needs only a forward
// declaration of T.
template <class T = GameObject>
class Template {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    Template(Asset<ObjectTemplate> asset, const T* part) : asset(part ? std::move(asset) : nullptr), part(part) {}
    explicit Template(const Asset<ObjectTemplate>& asset)
        requires std::same_as<T, GameObject>
        : Template(asset, asset->root.get()) {}

    const GameObject& Root() const { return *asset->root; }

    // The same template seen by another of its root's components; empty when the root has none.
    template <class Other>
    Template<Other> As() const {
        if (!asset) return {};
        if constexpr (std::same_as<Other, GameObject>)
            return {asset, &Root()};
        else
            return {asset, Root().template GetComponent<Other>()};
    }

    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!asset) FailEmpty(IdOf<Template>());
        return *part;
    }
    explicit operator bool() const { return static_cast<bool>(asset); }
    bool operator==(const Template& other) const { return asset == other.asset; }

private:
    Asset<ObjectTemplate> asset;
    const T* part = nullptr;
};

// A live copy of the template, under the parent or at the top of the active scene.
template <class T>
T& Instantiate(const Template<T>& source, Transform* parent = nullptr) {
    GameObject& copy = Instantiate(source.Root(), parent);
    if constexpr (std::same_as<T, GameObject>)
        return copy;
    else
        return copy.RequireComponent<T>();
}

} // namespace Engine
