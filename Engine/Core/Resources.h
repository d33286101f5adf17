#pragma once
// Assets loaded by path from Assets/Resources, the way game code names them:
// Resources::Load<RuntimeSettings>("VantorSDK/RuntimeSettings") reads
// Assets/Resources/VantorSDK/RuntimeSettings.json. Data assets are JSON objects naming their
// registered type in "$type"; other kinds (sounds, textures, ...) come from loaders that their
// libraries register by file extension. Each asset is loaded once and shared.
// A missing asset loads as null; a malformed one throws DataFileError naming the file.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/DataAsset.h"

namespace engine {

struct JsonReadContext;

class Resources {
public:
    // The Assets folder (holding Resources/, Scenes/, StreamingAssets/).
    static void SetAssetsRoot(std::filesystem::path root);
    static const std::filesystem::path& AssetsRoot();
    static std::filesystem::path ResourcesRoot() { return AssetsRoot() / "Resources"; }

    // Further Resources folders (a library's own data, such as an installed SDK's settings),
    // searched in the order added for a path the assets root does not hold: the game's own
    // asset of a path always wins, and LoadAll lists a path once. Kept across SetAssetsRoot;
    // adding a folder twice adds it once. Each added folder clears the cache.
    static void AddResourceFolder(std::filesystem::path resourcesFolder);
    static void ClearResourceFolders();
    static const std::vector<std::filesystem::path>& ResourceFolders();

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if constexpr (std::is_base_of_v<DataAsset, T>)
            return std::dynamic_pointer_cast<T>(LoadDataAsset(path));
        else
            return std::static_pointer_cast<T>(LoadUntyped(path, typeid(std::remove_const_t<T>)));
    }

    // Every data asset under `folder` (and its sub-folders) that is a T or derives from it,
    // in path order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& asset : LoadAllDataAssets(folder))
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) found.push_back(std::move(typed));
        return found;
    }

    using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& file)>;
    // Registers how files with these extensions (".ogg", ...) load as a T.
    // NOLINTBEGIN(performance-unnecessary-value-param): `extensions` is moved, through a call
    // that depends on T, where clang-tidy 14 does not see the move.
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(const std::filesystem::path&)> load) {
        RegisterUntypedLoader(typeid(std::remove_const_t<T>), std::move(extensions),
                              [load = std::move(load)](const std::filesystem::path& file) -> std::shared_ptr<void> {
                                  return std::const_pointer_cast<std::remove_const_t<T>>(load(file));
                              });
    }
    // NOLINTEND(performance-unnecessary-value-param)

    static std::shared_ptr<DataAsset> LoadDataAsset(std::string_view path);
    static std::vector<std::shared_ptr<DataAsset>> LoadAllDataAssets(std::string_view folder);
    static std::shared_ptr<void> LoadUntyped(std::string_view path, std::type_index type);
    static void RegisterUntypedLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);

    // Reads a data asset written inline in another file ({"$type": ..., fields}).
    static std::shared_ptr<DataAsset> ReadInlineAsset(const nlohmann::json& value, JsonReadContext& context,
                                                      const std::string& where, const std::string& field);
    // Reads a data asset from a JSON text (used for asset bundles and tests); `file` names it in errors.
    static std::shared_ptr<DataAsset> ReadDataAsset(const std::string& text, const std::string& file);

    static void ClearCache();
    // Drops the cached assets nobody else holds (they load again on the next use); what is in
    // use stays, so a later load still gives the same object. Returns how many were dropped.
    static std::size_t ReleaseUnused();
};

}  // namespace engine
