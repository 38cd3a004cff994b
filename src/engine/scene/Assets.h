#pragma once

#include "engine/base/Color.h"
#include "engine/base/Service.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Template.h"

#include <map>

namespace Engine {

// Loads content by address and keeps one copy of each asset. An address is a path below the asset folder:
//
//     "data/blocks/Snow"         data/blocks/Snow.json: {"$type": "Class", ..fields}, or a template when it has no type
//     "data/Currencies#wood"     one of several in a file: {"$type": "DefaultClass", "$assets": {"wood": {..}, ..}}
//     "sounds/dig.wav"           a file of another format, with its extension
//
// An Asset field takes an address, or the asset itself written in place. Loading is strict: whatever is unknown, of the
// wrong kind or dangling throws an error that names the file and the member.
class Assets : public Service<Assets> {
public:
    // A file in an earlier folder hides its namesake in a later one.
    explicit Assets(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}
    ~Assets() { Clear(); }

    template <class T>
    static Asset<T> Load(const std::string& address) {
        const Instance loaded = Load(address, IdOf<T>());
        return {loaded.As<DataAsset>()->shared_from_this(), loaded.As<T>()};
    }

    template <class T = GameObject>
    static Template<T> LoadTemplate(const std::string& address) {
        return Template<GameObject>(Load<ObjectTemplate>(address)).template As<T>();
    }

    // The asset of that name in the "resources" folder; empty when it is missing or no T.
    template <class T>
    static Asset<T> LoadResource(const std::string& name) {
        const std::string address = "resources/" + name;
        return Exists(address) ? Load<DataAsset>(address).As<T>() : nullptr;
    }

    static bool Exists(const std::string& address);
    // The address of everything in the asset folders, or below one of their subfolders, scenes included, sorted.
    static std::vector<std::string> AllAddresses(const std::string& subfolder = {});
    // Forgets the assets that nothing refers to any more.
    static void ReleaseUnused();

    // Files with this extension (".wav") load as that registered class, through its LoadFile.
    static void AddFileType(std::string extension, TypeId type);

    // The named colours of Palette.json and the layer numbers of Layers.json; null on a miss.
    static const Json* FindConstant(const std::string& file, std::string_view name);

    // The parsed JSON file of an address. It stays in place until ReleaseUnused.
    static const Json& Document(const std::string& address);
    // The target of an Asset field, which the returned owner keeps alive.
    static std::shared_ptr<DataAsset> Resolve(const Json& json, TypeId type, Reader& reader);

    void Clear();

private:
    static Instance Load(const std::string& address, TypeId type);
    std::shared_ptr<DataAsset> Obtain(const std::string& address);
    std::shared_ptr<DataAsset> LoadNew(const std::string& address);
    // Empty when no folder has it.
    std::filesystem::path FindFile(const std::string& address) const;

    std::vector<std::filesystem::path> folders;
    std::map<std::string, TypeId> fileTypes;
    std::map<std::string, Json> documents;
    std::map<std::string, std::shared_ptr<DataAsset>> loaded;
    std::vector<std::string> loadOrder; // of the load in progress
};

} // namespace Engine
