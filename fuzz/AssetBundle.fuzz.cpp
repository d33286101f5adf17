// An asset bundle fetched from outside. A malformed one is refused with a reason; a readable
// one gives every entry back (bytes, data assets, sounds), packs back into an equal bundle,
// and survives both kinds of unload.
#include <cstddef>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Resources.h"
#include "Engine/Net/AssetBundle.h"
#include "fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    try {
        std::string error;
        auto bundle = engine::AssetBundle::FromMemory("fuzzed", bytes, error);
        if (!bundle) {
            // A null bundle is a normal outcome for fuzzed bytes, but only with a message;
            // UnexpectedException aborts, so the input is kept.
            if (error.empty()) grell::fuzz::UnexpectedException("asset bundle", "refused without a reason");
            return 0;
        }
        std::vector<engine::AssetBundle::Entry> entries;
        for (const std::string& path : bundle->AllAssetNames()) {
            const std::string type = bundle->TypeOf(path).value_or("");
            const std::span<const std::byte> entryBytes = bundle->Bytes(path);
            // The bytes are copied out of the span, so the entries own what Pack reads below.
            entries.push_back({path, type, std::vector<std::byte>(entryBytes.begin(), entryBytes.end())});
            // The loaded results are dropped on purpose: these calls only have to return without
            // throwing, as any std::exception ends in the handler below.
            if (type == "data") bundle->LoadDataAsset(path);
            if (type == "audio") bundle->LoadAudioClip(path);
        }
        std::string repackError;
        auto repacked = engine::AssetBundle::FromMemory("repacked", engine::AssetBundle::Pack(entries), repackError);
        // The null test comes first, so the names are read only from a bundle that opened. The
        // names must match in order as well; contents and types are not compared here.
        if (!repacked || repacked->AllAssetNames() != bundle->AllAssetNames())
            grell::fuzz::UnexpectedException("asset bundle",
                                             ("a repacked bundle reads differently: " + repackError).c_str());
        bundle->Unload(false);
        // Any name still listed after the first unload must give empty bytes, and asking for it as
        // a data asset must not throw.
        for (const std::string& path : bundle->AllAssetNames()) {
            if (!bundle->Bytes(path).empty()) grell::fuzz::UnexpectedException("asset bundle", "bytes after an unload");
            bundle->LoadDataAsset(path);
        }
        // Runs on a bundle that is already unloaded, so this also covers a second unload.
        bundle->Unload(true);
    } catch (const std::exception& error) {
        grell::fuzz::UnexpectedException("asset bundle", error.what());
    }
    // Empties the shared resource cache, so that assets loaded for this input neither pile up nor
    // affect the next one.
    engine::Resources::ClearCache();
    return 0;
}
