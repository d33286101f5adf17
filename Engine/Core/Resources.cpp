/*
 * Turns asset paths into shared objects, reading a file on first use and handing out the cached
 * object afterwards. Data assets go through LoadDataAsset, which finds and parses the JSON file
 * and has ReadAssetObject create the registered type and fill its fields; other kinds go through
 * LoadUntyped and the loader registered for their type. Both search the root's Resources folder
 * first, then the added ones. The caches are keyed by path, so a change of root or folders clears
 * them.
 */
#include "Engine/Core/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Engine/Core/FileRead.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader load;
};

struct ResourceState {
    fs::path root = "Assets";
    std::vector<fs::path> folders;  // further Resources folders, after root's
    std::map<std::string, std::shared_ptr<DataAsset>> dataAssets;
    // The type is part of the key, so one path loaded as two types gives two entries, and the cast
    // back from void in Load meets the type it was stored for.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> others;
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    std::vector<std::string> loading;  // data assets being read, to refuse cycles
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// Lexically (fs::relative resolves links): a file reached through a link is named by the link,
// the name the game asked for, not by where it points.
std::string DisplayPath(const fs::path& file) {
    std::error_code ec;
    const fs::path base = fs::absolute(State().root.parent_path(), ec).lexically_normal();
    if (ec) return file.string();
    const fs::path full = fs::absolute(file, ec).lexically_normal();
    if (ec) return file.string();
    // With the root /game/Assets, the file /game/Assets/Resources/a.json shows as
    // Assets/Resources/a.json. An empty result means there is no relative form, and the path is
    // shown as given.
    const fs::path relative = full.lexically_relative(base);
    return relative.empty() ? file.string() : relative.string();
}

// "\Sdk\Settings" becomes "Sdk/Settings", so both spellings share a cache key. The leading slashes
// must go because joining a folder with an absolute path would replace the folder.
std::string Normalise(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    return p;
}

// Paths come from data files: refuse anything that climbs out of the resources folder.
bool IsSafeRelative(const std::string& path) {
    fs::path p(path);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Creates the type named by "$type", takes "$name" if it is a string, then lets the asset pull its
// fields through the reader. RejectUnknown has to follow VisitFields, since only then has the
// reader been asked for the fields the type knows.
std::shared_ptr<DataAsset> ReadAssetObject(const json& value, JsonReadContext& context, const std::string& where) {
    if (!value.is_object()) throw DataFileError(context.file + ": " + where + ": expected a JSON object.");
    auto typeIt = value.find("$type");
    if (typeIt == value.end() || !typeIt->is_string())
        throw DataFileError(context.file + ": " + where + ": missing \"$type\" naming the asset type.");
    const AssetType* type = TypeRegistry::Instance().FindAsset(typeIt->get<std::string>());
    if (!type)
        throw DataFileError(context.file + ": " + where + ": unknown asset type \"" + typeIt->get<std::string>() +
                            "\".");
    std::shared_ptr<DataAsset> asset = type->create();
    if (auto nameIt = value.find("$name"); nameIt != value.end() && nameIt->is_string())
        asset->SetName(nameIt->get<std::string>());
    JsonFieldReader reader(value, context, where);
    asset->VisitFields(reader);
    reader.RejectUnknown();
    return asset;
}

// The Resources folders in search order: the assets root's first.
std::vector<fs::path> SearchFolders() {
    std::vector<fs::path> folders{Resources::ResourcesRoot()};
    folders.insert(folders.end(), State().folders.begin(), State().folders.end());
    return folders;
}

// The first folder holding `relative` as a regular file, or none.
fs::path FindFile(const fs::path& relative) {
    std::error_code ec;
    for (const fs::path& folder : SearchFolders())
        if (fs::is_regular_file(folder / relative, ec)) return folder / relative;
    return {};
}

}  // namespace

void Resources::AddResourceFolder(fs::path resourcesFolder) {
    std::vector<fs::path>& folders = State().folders;
    if (std::find(folders.begin(), folders.end(), resourcesFolder) != folders.end()) return;
    folders.push_back(std::move(resourcesFolder));
    ClearCache();
}

void Resources::ClearResourceFolders() {
    State().folders.clear();
    ClearCache();
}

const std::vector<fs::path>& Resources::ResourceFolders() { return State().folders; }

void Resources::SetAssetsRoot(fs::path root) {
    State().root = std::move(root);
    // The cache keys hold no root, so without this the old root's assets would still be handed
    // out.
    ClearCache();
}

const fs::path& Resources::AssetsRoot() { return State().root; }

// Objects that callers still hold live on, but the next load of their path makes a new one.
// Loaders and folders stay registered.
void Resources::ClearCache() {
    State().dataAssets.clear();
    State().others.clear();
}

std::size_t Resources::ReleaseUnused() {
    std::size_t dropped = 0;
    auto sweep = [&dropped](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            // A count of 1 means the cache is the only holder. erase returns the next entry, so
            // the walk goes on from a valid iterator.
            if (it->second.use_count() == 1) {
                it = cache.erase(it);
                ++dropped;
            } else {
                ++it;
            }
        }
    };
    // Data assets go first: one dropped here may have been the last other holder of an entry in
    // the second cache.
    sweep(State().dataAssets);
    sweep(State().others);
    return dropped;
}

// The result is not cached, and unlike in LoadDataAsset no default name is set when "$name" is
// absent.
std::shared_ptr<DataAsset> Resources::ReadDataAsset(const std::string& text, const std::string& file) {
    json value;
    try {
        value = engine::ParseJson(text);
    } catch (const json::exception& error) {  // not only parse_error: a number past double range is out_of_range
        throw DataFileError(file + ": not valid JSON: " + error.what());
    }
    JsonReadContext context{file, false, {}};
    return ReadAssetObject(value, context, "asset");
}

std::shared_ptr<DataAsset> Resources::ReadInlineAsset(const json& value, JsonReadContext& context,
                                                      const std::string& where, const std::string& field) {
    // References are off for everything inside the inline asset; the caller's own setting is put
    // back once it has been read.
    bool allowed = context.allowReferences;
    context.allowReferences = false;
    auto asset = ReadAssetObject(value, context, where + ": field \"" + field + "\"");
    context.allowReferences = allowed;
    return asset;
}

std::shared_ptr<DataAsset> Resources::LoadDataAsset(std::string_view rawPath) {
    ResourceState& state = State();
    std::string path = Normalise(rawPath);
    // "Sdk/Settings.json" and "Sdk/Settings" become one key. A bare ".json" is left as it is.
    if (path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0) path.resize(path.size() - 5);
    if (auto it = state.dataAssets.find(path); it != state.dataAssets.end()) return it->second;
    if (!IsSafeRelative(path)) {
        Log::Warning("Refusing the asset path \"" + path + "\": it leaves the resources folder.");
        return nullptr;
    }
    const fs::path file = FindFile(path + ".json");
    if (file.empty()) return nullptr;
    const FileReadResult read = ReadRegularFile(file, kMaxDataFileBytes);
    if (read.status == FileReadStatus::Missing) return nullptr;
    // A huge file (or one replaced by a device meanwhile) would fill memory or never end.
    if (!read.Ok()) throw DataFileError(DisplayPath(file) + " " + read.Reason() + ".");
    // Reading an asset's fields may load further assets. If a loads b and b loads a, the second
    // request finds a in this list and throws instead of recursing without end. The cache cannot
    // answer it, since an asset is stored only after it has been read whole.
    if (std::find(state.loading.begin(), state.loading.end(), path) != state.loading.end())
        throw DataFileError(DisplayPath(file) + ": the asset refers back to itself.");
    std::stringstream text;
    text << read.bytes;
    state.loading.push_back(path);
    std::shared_ptr<DataAsset> asset;
    try {
        json value;
        try {
            value = engine::ParseJson(text.str());
        } catch (const json::exception& error) {
            throw DataFileError(DisplayPath(file) + ": not valid JSON: " + error.what());
        }
        JsonReadContext context{DisplayPath(file), false, {}};
        asset = ReadAssetObject(value, context, "asset");
        // Without a "$name", the asset at "Sdk/Settings" is named "Settings".
        if (asset->Name().empty()) asset->SetName(fs::path(path).filename().string());
    } catch (...) {
        // Nested loads take off their own entries, so the last one is this path. Left behind, it
        // would make the next attempt fail as a cycle.
        state.loading.pop_back();
        throw;
    }
    state.loading.pop_back();
    state.dataAssets[path] = asset;
    return asset;
}

std::vector<std::shared_ptr<DataAsset>> Resources::LoadAllDataAssets(std::string_view rawFolder) {
    std::string folder = Normalise(rawFolder);
    std::vector<std::shared_ptr<DataAsset>> found;
    if (!IsSafeRelative(folder)) return found;
    std::vector<std::string> paths;
    for (const fs::path& root : SearchFolders()) {
        const fs::path dir = root / folder;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
             ++it) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            // The walk's paths all start with `dir`, under `root`: taking the prefix off needs no
            // look at the disk (fs::relative canonicalises both paths, for every file).
            fs::path relative = it->path().lexically_relative(root);
            relative.replace_extension();
            // Items/Sub/a.json gives "Items/Sub/a", with forward slashes on every platform, the
            // form LoadDataAsset uses as its key.
            paths.push_back(relative.generic_string());
        }
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());  // a path held by two folders loads once
    // LoadDataAsset searches the folders itself, so the first folder holding a path wins,
    // whichever one listed it. A malformed file throws and ends the whole call.
    for (const std::string& path : paths)
        if (auto asset = LoadDataAsset(path)) found.push_back(std::move(asset));
    return found;
}

void Resources::RegisterUntypedLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    State().loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> Resources::LoadUntyped(std::string_view rawPath, std::type_index type) {
    ResourceState& state = State();
    std::string path = Normalise(rawPath);
    auto key = std::make_pair(type, path);
    if (auto it = state.others.find(key); it != state.others.end()) return it->second;
    auto loaderIt = state.loaders.find(type);
    if (loaderIt == state.loaders.end() || !IsSafeRelative(path)) return nullptr;
    const LoaderEntry& loader = loaderIt->second;
    // A path with an extension is tried as written first. Failing that, each registered extension
    // is appended in turn and looked up in all folders: with .ogg listed before .wav, "Sfx/hit"
    // takes a hit.ogg from a later folder over a hit.wav in the first.
    fs::path file = fs::path(path).has_extension() ? FindFile(path) : fs::path();
    for (auto extension = loader.extensions.begin(); file.empty() && extension != loader.extensions.end(); ++extension)
        file = FindFile(path + *extension);
    if (file.empty()) return nullptr;
    std::shared_ptr<void> asset = loader.load(file);
    // A null from the loader is not stored, so the next request tries again.
    if (asset) state.others[key] = asset;
    return asset;
}

}  // namespace engine
