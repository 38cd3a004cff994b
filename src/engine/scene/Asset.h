#pragma once

#include "engine/base/Tracked.h"
#include "engine/base/TypeId.h"
#include "engine/reflect/Reflect.h"

#include <filesystem>
#include <string>

namespace Engine {

// Base of everything that is loaded by address and shared: definitions, models, sounds, templates.
class DataAsset : public Tracked, public std::enable_shared_from_this<DataAsset> {
public:
    // The last part of the address.
    std::string_view Name() const { return std::string_view(address).substr(address.find_last_of("/#") + 1); }

    // What a save file holds in place of a reference to this asset.
    virtual std::string StoredId() const { return address; }

    // Called once the fields are filled, to check them and derive data from them. What it throws is a content error.
    virtual void OnLoaded() {}

    // Fills an asset that is not JSON; see Assets::AddFileType.
    virtual void LoadFile(const std::filesystem::path&) {}

    std::string address; // empty for one that is made in code or written in place

    REFLECT(DataAsset, ())
};

// A shared handle to an asset, or to an interface of one. Following an empty one throws. Declaring one needs only a
// forward declaration of T.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(T& asset) : Asset(asset.shared_from_this(), &asset) {}
    Asset(std::shared_ptr<DataAsset> owner, T* asset) : owner(asset ? std::move(owner) : nullptr), asset(asset) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Asset(const Asset<Derived>& other) : Asset(other.Owner(), other.Get()) {}

    // Null when empty.
    T* Get() const { return owner ? asset : nullptr; }
    const std::shared_ptr<DataAsset>& Owner() const { return owner; }

    // Empty when the asset is no such thing.
    template <class Other>
    Asset<Other> As() const {
        return {owner, dynamic_cast<Other*>(owner.get())};
    }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!owner) FailEmpty(IdOf<T>());
        return *asset;
    }
    explicit operator bool() const { return owner != nullptr; }
    bool operator==(const Asset& other) const { return owner == other.owner; }

private:
    std::shared_ptr<DataAsset> owner;
    T* asset = nullptr;
};

// An asset that no file holds.
template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
    return *std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace Engine
