#pragma once
// Damaged copies of DejaVu Sans for the font check and the atlas: the bytes of the system's
// copy, and edits at the places stb_truetype trusts (the head table's glyph index format, cuts,
// a compound glyph that contains itself).

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace grell::testing {

inline const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::uint32_t U16At(const std::vector<unsigned char>& b, std::size_t at) { return b[at] << 8 | b[at + 1]; }
inline std::uint32_t U32At(const std::vector<unsigned char>& b, std::size_t at) {
    return U16At(b, at) << 16 | U16At(b, at + 2);
}
inline void PutU16(std::vector<unsigned char>& b, std::size_t at, std::uint32_t value) {
    b[at] = static_cast<unsigned char>(value >> 8);
    b[at + 1] = static_cast<unsigned char>(value);
}

// Where a table's directory entry of a single-face font is, or 0.
inline std::size_t TableEntry(const std::vector<unsigned char>& font, const char* tag) {
    const std::uint32_t count = U16At(font, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 12 + 16 * i;
        if (std::string(font.begin() + static_cast<long>(entry), font.begin() + static_cast<long>(entry) + 4) == tag)
            return entry;
    }
    return 0;
}
inline std::size_t TableOffset(const std::vector<unsigned char>& font, const char* tag) {
    const std::size_t entry = TableEntry(font, tag);
    return entry == 0 ? 0 : U32At(font, entry + 8);
}

// The glyf offset of the first compound glyph (long glyph index format), or 0.
inline std::size_t FirstCompoundGlyph(const std::vector<unsigned char>& font, std::uint32_t& glyph) {
    const std::size_t loca = TableOffset(font, "loca"), glyf = TableOffset(font, "glyf"),
                      maxp = TableOffset(font, "maxp");
    const std::uint32_t glyphs = U16At(font, maxp + 4);
    for (glyph = 0; glyph < glyphs; ++glyph) {
        const std::uint32_t begin = U32At(font, loca + 4 * std::size_t{glyph}),
                            end = U32At(font, loca + 4 * std::size_t{glyph} + 4);
        if (end > begin && (U16At(font, glyf + begin) & 0x8000)) return glyf + begin;
    }
    return 0;
}

}  // namespace grell::testing
