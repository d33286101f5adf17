/*
 * Writes asset bundles to a byte buffer, reads them back with every size checked, and turns
 * entries into loaded assets on demand. FromMemory parses the whole table first, then copies the
 * data block and gives each path a slot holding its type, offset and size. The load methods go
 * from path to slot to cached object, and decode the packed bytes only when nothing is cached.
 * Unload drops the bytes but keeps the slots, so code that touches the data has to look at the
 * unloaded flag first.
 */
#include "Engine/Net/AssetBundle.h"

#include <cstring>
#include <limits>

#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"

namespace engine {
namespace {

// An array of eight characters without a closing NUL, so sizeof is exactly the header's length in
// both Pack and FromMemory.
constexpr char kMagic[8] = {'G', 'R', 'E', 'L', 'L', 'B', 'N', 'D'};
constexpr std::uint32_t kVersion = 1;

// A forward-only cursor over the input. position_ never passes the end, because Take is the one
// place that advances it and it checks first; the subtraction in Remaining relies on that.
class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    bool Take(std::size_t count, std::span<const std::byte>& out) {
        // Compared by subtraction, since position_ + count could overflow for a huge count. A
        // refused Take changes neither the position nor the output.
        if (count > bytes_.size() - position_) return false;
        out = bytes_.subspan(position_, count);
        position_ += count;
        return true;
    }
    // Assembles the value byte by byte, lowest first, so the result doesn't depend on the
    // machine's byte order. For a u16, the bytes 2C 01 give 0x2C + (0x01 << 8) = 300. On failure
    // the value keeps what it had.
    template <class T>
    bool Number(T& value) {
        std::span<const std::byte> raw;
        if (!Take(sizeof(T), raw)) return false;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            v |= std::uint64_t(std::to_integer<std::uint8_t>(raw[i])) << (8 * i);
        value = static_cast<T>(v);
        return true;
    }
    // Reads a two-byte length and then that many bytes. If the second step fails the length is
    // already consumed, so a caller has to give up on the input, as FromMemory does.
    bool Text(std::string& text) {
        std::uint16_t length = 0;
        std::span<const std::byte> raw;
        if (!Number(length) || !Take(length, raw)) return false;
        text.assign(reinterpret_cast<const char*>(raw.data()), raw.size());
        return true;
    }
    std::size_t Position() const noexcept { return position_; }
    std::size_t Remaining() const noexcept { return bytes_.size() - position_; }

private:
    std::span<const std::byte> bytes_;
    std::size_t position_ = 0;
};

// The counterpart of Reader::Number. The argument's type decides how many bytes are written, which
// is why callers cast to a fixed-width type: a bare size_t would make the layout depend on the
// platform.
template <class T>
void PutNumber(std::vector<std::byte>& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::byte>((std::uint64_t(value) >> (8 * i)) & 0xFF));
}

void PutText(std::vector<std::byte>& out, const std::string& text) {
    PutNumber(out, static_cast<std::uint16_t>(text.size()));
    for (char c : text) out.push_back(static_cast<std::byte>(c));
}

}  // namespace

// Goes over the entries twice, once for the table and once for the data, in the same order. The
// table stores no offsets, so FromMemory can only recover them by adding up the sizes in that
// order.
std::vector<std::byte> AssetBundle::Pack(const std::vector<Entry>& entries) {
    std::vector<std::byte> out;
    for (char c : kMagic) out.push_back(static_cast<std::byte>(c));
    PutNumber(out, kVersion);
    PutNumber(out, static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        PutText(out, entry.path);
        PutText(out, entry.type);
        PutNumber(out, static_cast<std::uint64_t>(entry.bytes.size()));
    }
    for (const Entry& entry : entries) out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
    return out;
}

std::shared_ptr<AssetBundle> AssetBundle::FromMemory(std::string name, std::span<const std::byte> bytes,
                                                     std::string& error) {
    Reader reader(bytes);
    std::span<const std::byte> magic;
    if (!reader.Take(sizeof kMagic, magic) || std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0) {
        error = "not an asset bundle (no GRELLBND header)";
        return nullptr;
    }
    std::uint32_t version = 0, count = 0;
    if (!reader.Number(version) || !reader.Number(count)) {
        error = "the header is cut short";
        return nullptr;
    }
    if (version != kVersion) {
        error = "unsupported version " + std::to_string(version);
        return nullptr;
    }
    // Each table entry takes at least 12 bytes, so a count larger than that allows is a lie.
    if (count > reader.Remaining() / 12) {
        // The 12 is two u16 lengths plus one u64 size, with both strings empty. With 120 bytes
        // left, a count of 11 is refused, which also keeps the reserve below in proportion to the
        // input.
        error = "the entry count " + std::to_string(count) + " does not fit the file";
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it.
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->name_ = std::move(name);
    // Holds an entry before its offset is known: the data starts only where the whole table ends.
    struct Pending {
        std::string path;
        std::string type;
        std::uint64_t size;
    };
    std::vector<Pending> table;
    table.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Pending entry;
        if (!reader.Text(entry.path) || !reader.Text(entry.type) || !reader.Number(entry.size)) {
            error = "the table is cut short at entry " + std::to_string(i);
            return nullptr;
        }
        if (entry.path.empty()) {
            error = "entry " + std::to_string(i) + " has an empty path";
            return nullptr;
        }
        table.push_back(std::move(entry));
    }
    // total never exceeds Remaining, so the subtraction in the loop can't wrap. With 100 bytes
    // left and sizes 60 and 50, the first passes and the second fails because 50 is more than the
    // 40 still free.
    std::uint64_t total = 0;
    for (const Pending& entry : table) {
        if (entry.size > reader.Remaining() - total) {
            error = "entry " + entry.path + " runs past the end of the file";
            return nullptr;
        }
        total += entry.size;
    }
    if (total != reader.Remaining()) {
        error = "there are " + std::to_string(reader.Remaining() - total) + " bytes after the last entry";
        return nullptr;
    }
    // The cursor now stands just past the table. The data is copied, so the bundle doesn't depend
    // on the caller's buffer afterwards.
    const std::size_t dataStart = reader.Position();
    bundle->data_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(dataStart), bytes.end());
    // Running sum of the sizes before each entry, relative to data_: sizes 60 and 40 get offsets 0
    // and 60. The checks above guarantee that each slot lies inside data_.
    std::size_t offset = 0;
    for (Pending& entry : table) {
        const std::size_t size = static_cast<std::size_t>(entry.size);
        // The path is copied while the type is moved, because the duplicate message still needs
        // the path. emplace refuses a key that is present, and the half-filled bundle is then
        // discarded.
        if (!bundle->slots_.emplace(entry.path, Slot{std::move(entry.type), offset, size}).second) {
            error = "the path " + entry.path + " appears twice";
            return nullptr;
        }
        offset += size;
    }
    return bundle;
}

// Names come out in the map's sorted order, not in the order they were packed, and are still
// listed after Unload.
std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [path, slot] : slots_) names.push_back(path);
    return names;
}

bool AssetBundle::Contains(std::string_view path) const { return slots_.find(path) != slots_.end(); }

std::optional<std::string> AssetBundle::TypeOf(std::string_view path) const {
    const auto found = slots_.find(path);
    if (found == slots_.end()) return std::nullopt;
    return found->second.type;
}

// Looks up a slot and logs why when it can't give one. An empty type accepts any entry. The
// pointer stays valid while the bundle lives, since slots_ doesn't change once FromMemory has
// returned.
const AssetBundle::Slot* AssetBundle::Find(std::string_view path, std::string_view type) const {
    const auto found = slots_.find(path);
    if (found == slots_.end()) {
        Log::Warning("Asset bundle " + name_ + " has no entry " + std::string(path) + ".");
        return nullptr;
    }
    if (!type.empty() && found->second.type != type) {
        Log::Warning("Asset bundle " + name_ + ": entry " + std::string(path) + " is " + found->second.type + ", not " +
                     std::string(type) + ".");
        return nullptr;
    }
    return &found->second;
}

std::span<const std::byte> AssetBundle::Bytes(std::string_view path) const {
    // Slots outlive the data, so without this test a known path would index into an emptied
    // vector. The returned span points into data_ and is good only until Unload.
    if (unloaded_) return {};
    const auto found = slots_.find(path);
    if (found == slots_.end()) return {};
    return std::span<const std::byte>(data_).subspan(found->second.offset, found->second.size);
}

std::shared_ptr<DataAsset> AssetBundle::LoadDataAsset(std::string_view path) {
    // The type is checked first: the cache is keyed by path and holds any kind of asset.
    const Slot* slot = Find(path, "data");
    if (slot == nullptr) return nullptr;
    // The cache is asked before the unloaded flag, so an asset loaded earlier can still be had
    // after Unload(false).
    if (auto cached = loaded_.find(path); cached != loaded_.end())
        return std::static_pointer_cast<DataAsset>(cached->second);
    if (unloaded_) return nullptr;
    const std::string text(reinterpret_cast<const char*>(data_.data() + slot->offset), slot->size);
    std::shared_ptr<DataAsset> asset;
    try {
        asset = Resources::ReadDataAsset(text, name_ + ":" + std::string(path));
    } catch (const std::exception& failure) {
        Log::Warning(failure.what());
        return nullptr;
    }
    // Only successes are cached; a failed entry is read again on the next call.
    if (asset) loaded_.emplace(std::string(path), asset);
    return asset;
}

std::shared_ptr<const AudioClip> AssetBundle::LoadAudioClip(std::string_view path) {
    const Slot* slot = Find(path, "audio");
    if (slot == nullptr) return nullptr;
    if (auto cached = loaded_.find(path); cached != loaded_.end())
        return std::static_pointer_cast<const AudioClip>(cached->second);
    if (unloaded_) return nullptr;
    std::shared_ptr<const AudioClip> clip =
        LoadAudioClipFromMemory(std::string(path), std::span<const std::byte>(data_).subspan(slot->offset, slot->size));
    // The cache stores shared_ptr<void>, which a pointer to const can't convert to. The const is
    // taken off here and put back when the cached clip is returned.
    if (clip) loaded_.emplace(std::string(path), std::const_pointer_cast<AudioClip>(clip));
    return clip;
}

void AssetBundle::Unload(bool unloadAllObjects) {
    data_.clear();
    // clear alone keeps the vector's capacity, so this asks for the memory itself to be given
    // back.
    data_.shrink_to_fit();
    unloaded_ = true;
    if (unloadAllObjects) loaded_.clear();
}

}  // namespace engine
