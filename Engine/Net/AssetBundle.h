#pragma once
// An asset bundle: resources packed into one file, fetched by address and read in memory.
//
// Format (all integers little-endian; sizes and offsets are checked against the file, never
// trusted):
//   magic        8 bytes   "GRELLBND"
//   version      u32       1
//   entry count  u32
//   table        per entry: u16 path length, path (UTF-8, no NUL), u16 type length, type
//                (UTF-8), u64 size
//   data         the entries' bytes, concatenated in table order, nothing after the last
// Types: "data" (a data asset: JSON text with "$type", read like a file under
// Assets/Resources), "audio" (an encoded sound file: WAV, Ogg Vorbis, FLAC or MP3), "text" and
// "bytes" (kept as they are). Paths are unique within a bundle.
//
// Loaded assets are cached per path. Unload(false) drops the packed bytes and keeps what was
// loaded; Unload(true) drops both (objects already handed out live on with their holders).
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
class DataAsset;

class AssetBundle {
public:
    struct Entry {
        std::string path;
        std::string type;
        std::vector<std::byte> bytes;
    };

    // Packs entries in the format above (for tools and tests).
    static std::vector<std::byte> Pack(const std::vector<Entry>& entries);

    // Reads a packed bundle; null when it is malformed, with the reason in `error`.
    static std::shared_ptr<AssetBundle> FromMemory(std::string name, std::span<const std::byte> bytes,
                                                   std::string& error);

    const std::string& Name() const noexcept { return name_; }
    std::vector<std::string> AllAssetNames() const;
    bool Contains(std::string_view path) const;
    // The entry's type, or none when there is no such entry.
    std::optional<std::string> TypeOf(std::string_view path) const;

    // The raw bytes of an entry; empty when absent or unloaded.
    std::span<const std::byte> Bytes(std::string_view path) const;
    // Null (with a log warning) when absent, of another type, or unreadable.
    std::shared_ptr<DataAsset> LoadDataAsset(std::string_view path);
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);

    void Unload(bool unloadAllObjects);
    bool Unloaded() const noexcept { return unloaded_; }

private:
    struct Slot {
        std::string type;
        std::size_t offset;
        std::size_t size;
    };

    AssetBundle() = default;
    const Slot* Find(std::string_view path, std::string_view type) const;

    std::string name_;
    std::vector<std::byte> data_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::map<std::string, std::shared_ptr<void>, std::less<>> loaded_;
    bool unloaded_ = false;
};

}  // namespace engine
