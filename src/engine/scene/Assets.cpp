/*
 * Turns addresses into shared assets and keeps those it loads in a map under their address. A
 * request goes to Obtain, which answers from the map or has LoadNew find the file, create the
 * object, register it and only then fill it. Filling meets further references, which come back
 * through Resolve to Obtain, so loads nest, and loadOrder lists what the load in progress has
 * brought in. Parsed JSON is cached apart from the assets and can be dropped without them.
 */
#include "engine/scene/Assets.h"

#include "engine/platform/Files.h"
#include "engine/scene/ObjectFile.h"
#include "engine/scene/Register.h"

#include <set>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string FileOf(const std::string& address) {
    return address.substr(0, address.find('#'));
}

std::shared_ptr<DataAsset> Create(const Type& type) {
    // Takes ownership of the new object. Making the shared_ptr here also sets up shared_from_this,
    // on which Load and Asset(T&) rely.
    return std::shared_ptr<DataAsset>(type.Create().As<DataAsset>());
}

// An asset of the class that the JSON names, or else of the fallback.
std::shared_ptr<DataAsset> CreateTagged(const Json& json, const Type* fallback, Reader& reader) {
    if (const Json* name = json.Find("$type"))
        return Create(*reader.ConcreteType(reader.String(*name), IdOf<DataAsset>()));
    if (!fallback || fallback->IsAbstract() || !fallback->Is<DataAsset>()) reader.Fail("expected a \"$type\"");
    return Create(*fallback);
}

// Gives whatever the step throws the reader's place.
template <class Step>
auto Located(const Reader& reader, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        reader.Fail("{}", error.what());
    }
}

void Fill(DataAsset& asset, const Json& json, Reader& reader) {
    ReadFields(TypeRegistry::InstanceOf(asset), json, reader);
    // When assets refer to each other in a circle, the inner one gets here while the outer is
    // still partly filled, so OnLoaded cannot count on the fields of what it refers to.
    Located(reader, [&] { asset.OnLoaded(); });
}

// The assets of a file that holds several. Null for any other, and for a broken one, whose fault shows when it is
// loaded.
const Json::Object* FindGroup(const std::string& file) {
    try {
        const Json* group = Assets::Document(file).Find("$assets");
        return group ? group->If<Json::Object>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Assets may refer to each other in a circle, which sharing alone would never free.
void Dissolve(DataAsset& asset) {
    ClearFields(TypeRegistry::InstanceOf(asset));
    if (auto* objects = dynamic_cast<ObjectTemplate*>(&asset)) objects->root.reset();
}

} // namespace

bool Assets::Exists(const std::string& address) {
    const std::string file = FileOf(address);
    if (Current().FindFile(file).empty()) return false;
    if (file == address) return true;
    const Json* group = Document(file).Find("$assets");
    return group && group->Find(address.substr(file.size() + 1));
}

std::vector<std::string> Assets::AllAddresses(const std::string& subfolder) {
    std::set<std::string> addresses;
    for (const fs::path& folder : Current().folders) {
        if (!fs::is_directory(folder / subfolder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / subfolder)) {
            if (!entry.is_regular_file()) continue;
            fs::path path = entry.path().lexically_relative(folder);
            const bool isJson = path.extension() == ".json";
            const std::string address = (isJson ? path.replace_extension() : path).generic_string();
            // FindGroup goes by address, so a file that is hidden by an earlier folder lists the
            // members of the one that hides it. The set drops the repeats.
            if (const Json::Object* group = isJson ? FindGroup(address) : nullptr)
                for (const auto& member : *group) addresses.insert(address + '#' + member.name);
            else
                addresses.insert(address);
        }
    }
    return {addresses.begin(), addresses.end()};
}

// A count of 1 means that only the map holds the asset. If A is held by B alone and B by nobody, a
// pass that meets A first drops just B, and the next one drops A. Assets in a circle keep each
// other's count above 1 and stay until Clear.
void Assets::ReleaseUnused() {
    Assets& assets = Current();
    // References and pointers got from Document or FindConstant dangle after this.
    assets.documents.clear();
    // Letting one go may leave others unused.
    while (std::erase_if(assets.loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Assets::AddFileType(std::string extension, TypeId type) {
    Current().fileTypes[std::move(extension)] = type;
}

// Only a missing name gives null; a missing or malformed file throws.
const Json* Assets::FindConstant(const std::string& file, std::string_view name) {
    return Document(file).Find(name);
}

const Json& Assets::Document(const std::string& address) {
    Assets& assets = Current();
    if (const auto known = assets.documents.find(address); known != assets.documents.end()) return known->second;
    const fs::path path = assets.FindFile(address);
    if (path.empty()) Fail("there is no asset \"{}\"", address);
    Json document = Located(ContentReader(address), [&] { return Json::Parse(ReadFile(path)); });
    return assets.documents[address] = std::move(document);
}

std::shared_ptr<DataAsset> Assets::Resolve(const Json& json, TypeId type, Reader& reader) {
    if (json.IsNull()) return nullptr;
    const auto fits = [&](const DataAsset& asset) { return TypeRegistry::InstanceOf(asset).type->Is(type); };
    // A reader that is not strict compares stored ids, which a class may define as something other
    // than the address, so it can search only what is already loaded. No match gives an empty
    // reference, not an error.
    if (!reader.IsStrict()) {
        const std::string& id = reader.String(json);
        for (const auto& [address, asset] : Current().loaded)
            if (fits(*asset) && asset->StoredId() == id) return asset;
        return nullptr;
    }

    std::shared_ptr<DataAsset> asset;
    if (const auto* address = json.If<std::string>()) {
        asset = Located(reader, [&] { return Current().Obtain(*address); });
    } else {
        // An asset written in place never enters the map: its address is not set, and each place
        // that spells one out gets its own.
        asset = CreateTagged(json, TypeRegistry::Find(type), reader);
        Fill(*asset, json, reader);
    }
    if (!fits(*asset)) reader.Fail("expected a {}, not a {}", type->name, TypeRegistry::InstanceOf(*asset).type->name);
    return asset;
}

void Assets::Clear() {
    for (const auto& [address, asset] : loaded) Dissolve(*asset);
    loaded.clear();
}

Instance Assets::Load(const std::string& address, TypeId type) {
    const Instance asset = TypeRegistry::InstanceOf(*Current().Obtain(address));
    if (!asset.type->Is(type)) Fail("\"{}\" is a {}, not a {}", address, asset.type->name, type->name);
    return asset;
}

std::shared_ptr<DataAsset> Assets::Obtain(const std::string& address) {
    if (const auto known = loaded.find(address); known != loaded.end()) return known->second;
    // Say A refers to B and then to C, whose fields are broken: the order is A, B, C. The call for
    // C began at 2 and drops C; the call for A began at 0 and drops B and A. On success only the
    // call that began at 0 clears the list.
    const size_t first = loadOrder.size();
    try {
        auto asset = LoadNew(address);
        if (first == 0) loadOrder.clear();
        return asset;
    } catch (...) {
        // What was loaded along with a broken asset may refer to it, so it goes too.
        for (; loadOrder.size() > first; loadOrder.pop_back()) Dissolve(*loaded.extract(loadOrder.back()).mapped());
        throw;
    }
}

std::shared_ptr<DataAsset> Assets::LoadNew(const std::string& address) {
    if (!Exists(address)) Fail("there is no asset \"{}\"", address);
    // An asset is known before it is filled, so that assets can refer to each other.
    const auto keep = [&](auto asset) {
        asset->address = address;
        loaded[address] = asset;
        loadOrder.push_back(address);
        return asset;
    };

    const std::string file = FileOf(address);
    if (const fs::path path = FindFile(file); path.extension() != ".json") {
        const Reader place(address, Reader::Mode::Content);
        const auto fileType = fileTypes.find(path.extension());
        if (fileType == fileTypes.end()) place.Fail("unknown kind of file");
        auto asset = keep(Create(*TypeRegistry::Find(fileType->second)));
        Located(place, [&] { asset->LoadFile(path); });
        return asset;
    }

    const Json& document = Document(file);
    ContentReader reader(file);
    const Json* typeName = document.Find("$type");
    if (file != address) {
        const std::string name = address.substr(file.size() + 1);
        // Exists has already found this member, so neither Find gives null here.
        const Json& fields = *document.Find("$assets")->Find(name);
        // A "$type" beside the group is the class of those members that name none themselves.
        const Type* fallback = typeName ? reader.ConcreteType(reader.String(*typeName), IdOf<DataAsset>()) : nullptr;
        const Reader::Inside inside(reader, name);
        auto asset = keep(CreateTagged(fields, fallback, reader));
        Fill(*asset, fields, reader);
        return asset;
    }
    if (typeName) {
        auto asset = keep(CreateTagged(document, nullptr, reader));
        Fill(*asset, document, reader);
        return asset;
    }

    ObjectFile objectFile;
    auto objects = keep(std::make_shared<ObjectTemplate>());
    // The root is stored before the fields are read, so a field that leads back to this address
    // gets a template that has its objects.
    objects->root = objectFile.Build(address);
    objectFile.ReadFields();
    return objects;
}

fs::path Assets::FindFile(const std::string& address) const {
    // With the folders mod and base, "x" is tried as mod/x.json, mod/x, base/x.json and base/x.
    // The extension is appended, not replaced, so a dot within the address survives.
    for (const fs::path& folder : folders)
        for (const fs::path& path : {folder / (address + ".json"), folder / address})
            if (fs::is_regular_file(path)) return path;
    return {};
}

} // namespace Engine
