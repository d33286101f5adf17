#include "Engine/Audio/Internal/OggVorbisInfo.h"

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kPageHeaderBytes = 27;
// The largest page: its header, 255 lacing values and 255 segments of 255 bytes.
constexpr std::size_t kMaxPageBytes = kPageHeaderBytes + 255 + std::size_t{255} * 255;

std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

std::uint64_t Le64(const unsigned char* p) { return std::uint64_t{Le32(p)} | std::uint64_t{Le32(p + 4)} << 32; }

// The page checksum: CRC-32 with polynomial 0x04C11DB7, unreflected, starting at zero, over the
// page with its checksum field taken as zero.
std::uint32_t PageCrc(const unsigned char* page, std::size_t length) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char byte = (i >= 22 && i < 26) ? 0 : page[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

struct Page {
    unsigned char flags = 0;
    std::uint64_t granule = 0;
    std::uint32_t serial = 0;
    std::size_t headerLength = 0;  // header and lacing values
    std::size_t length = 0;        // the whole page
};

// The page starting at `at` if it lies whole inside the buffer and its checksum holds.
std::optional<Page> PageAt(const std::vector<unsigned char>& bytes, std::size_t at) {
    if (bytes.size() - at < kPageHeaderBytes) return std::nullopt;
    const unsigned char* p = bytes.data() + at;
    if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return std::nullopt;
    Page page;
    page.flags = p[5];
    page.granule = Le64(p + 6);
    page.serial = Le32(p + 14);
    const std::size_t segments = p[26];
    page.headerLength = kPageHeaderBytes + segments;
    if (bytes.size() - at < page.headerLength) return std::nullopt;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += p[kPageHeaderBytes + i];
    page.length = page.headerLength + body;
    if (bytes.size() - at < page.length || PageCrc(p, page.length) != Le32(p + 22)) return std::nullopt;
    return page;
}

bool ReadAt(std::ifstream& file, std::uint64_t offset, std::size_t count, std::vector<unsigned char>& out) {
    out.resize(count);
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    return file.gcount() == static_cast<std::streamsize>(count);
}

}  // namespace

std::optional<OggVorbisInfo> ReadOggVorbisInfo(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const auto end = file.tellg();
    if (end <= 0) return std::nullopt;
    const auto size = static_cast<std::uint64_t>(end);

    std::vector<unsigned char> head;
    if (!ReadAt(file, 0, static_cast<std::size_t>(std::min<std::uint64_t>(size, kMaxPageBytes)), head))
        return std::nullopt;
    const std::optional<Page> first = PageAt(head, 0);
    // The first page holds the identification packet alone: type 1, "vorbis", version 0,
    // channels, rate, three bitrates, block sizes and the framing bit (30 bytes).
    if (!first || !(first->flags & 0x02) || first->length - first->headerLength < 30) return std::nullopt;
    const unsigned char* id = head.data() + first->headerLength;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 || Le32(id + 7) != 0 || (id[29] & 1) == 0)
        return std::nullopt;
    OggVorbisInfo info;
    info.channels = id[11];
    const std::uint32_t rate = Le32(id + 12);
    if (info.channels == 0 || rate == 0 || rate > 1'000'000) return std::nullopt;
    info.sampleRate = static_cast<int>(rate);

    // The last page ends the file; it is looked for backwards within the largest page size.
    std::vector<unsigned char> tail;
    const std::uint64_t tailStart = size > kMaxPageBytes ? size - kMaxPageBytes : 0;
    if (!ReadAt(file, tailStart, static_cast<std::size_t>(size - tailStart), tail)) return std::nullopt;
    for (std::size_t at = tail.size() - std::min<std::size_t>(tail.size(), kPageHeaderBytes) + 1; at-- > 0;) {
        if (tail[at] != 'O') continue;
        const std::optional<Page> last = PageAt(tail, at);
        if (!last || at + last->length != tail.size()) continue;
        // A chained file (another stream last) or one without its end-of-stream page is left
        // to libsndfile.
        if (last->serial != first->serial || !(last->flags & 0x04) || last->granule > (std::uint64_t{1} << 40))
            return std::nullopt;
        info.frames = static_cast<std::int64_t>(last->granule);
        return info;
    }
    return std::nullopt;
}

}  // namespace engine
