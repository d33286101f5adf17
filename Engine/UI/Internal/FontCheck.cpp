/*
 * Checks the bytes of a TrueType file before stb_truetype works on them, and yields either the
 * offset of the face to use or a reason for refusing it. The face's table directory is read first;
 * the table checks then run in a fixed order, since later ones rely on counts, formats and heights
 * stored by earlier ones. Glyph outlines come last and are walked recursively, with results kept
 * per glyph. A failing step returns false up the whole chain, and the first reason recorded is the
 * one reported.
 */
#include "Engine/UI/Internal/FontCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// A bounded view of the bytes: every read past the end is reported, never performed.
class Bytes {
public:
    Bytes(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Size() const { return size_; }
    // Subtracting instead of adding keeps huge values from wrapping. With 100 bytes, at 96 and
    // length 4 fit, while at 97 leaves 3 and fails; the first test keeps `size_ - at` from going
    // below zero.
    bool Has(std::uint64_t at, std::uint64_t length) const { return at <= size_ && length <= size_ - at; }
    // The readers do no bounds test themselves, so the range must have passed Has, or lie in a
    // table whose length was checked.
    std::uint8_t U8(std::uint64_t at) const { return data_[at]; }
    // Font files are big-endian: the bytes 0x01 0x02 give 258.
    std::uint16_t U16(std::uint64_t at) const { return static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1]); }
    std::int16_t S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::uint64_t at) const {
        return static_cast<std::uint32_t>(data_[at]) << 24 | static_cast<std::uint32_t>(data_[at + 1]) << 16 |
               static_cast<std::uint32_t>(data_[at + 2]) << 8 | data_[at + 3];
    }

private:
    // Borrowed, so the buffer must outlive the checker.
    const unsigned char* data_;
    std::size_t size_;
};

// The offset counts from the start of the file, also inside a collection. Offset 0 stands for a
// table not found.
struct Table {
    std::uint32_t offset = 0, length = 0;
};

// Bounds the recursion of Outline, which starts at depth 0: an unchecked glyph reached at depth 9
// is refused.
constexpr int kMaxCompoundDepth = 8;
// Nested compounds multiply their parts: ten references per level over three levels turn a
// 50-point part into 50,000 points. This caps the total at 1,048,576.
constexpr std::uint64_t kMaxExpandedPoints = 1u << 20;

class Checker {
public:
    Checker(const unsigned char* data, std::size_t size) : bytes_(data, size) {}

    FontCheckResult Run() {
        FontCheckResult result;
        if (!Face(result.faceOffset)) {
            result.reason = reason_;
            // Face stores the offset before the tables are checked, so a later failure has to take
            // it back.
            result.faceOffset = -1;
            return result;
        }
        result.usable = true;
        return result;
    }

private:
    bool Fail(const char* why) {
        // The first reason is the most specific one. When Box reports an inverted box, the general
        // message Outline adds on the way back is dropped.
        if (reason_.empty()) reason_ = why;
        return false;
    }

    bool IsFontTag(std::uint64_t at) const {
        if (!bytes_.Has(at, 4)) return false;
        const std::uint32_t tag = bytes_.U32(at);
        return tag == 0x00010000u || tag == 0x74727565u /* true */ || tag == 0x31000000u /* "1\0\0\0" */ ||
               tag == 0x74797031u /* typ1 */ || tag == 0x4F54544Fu /* OTTO */;
    }

    bool Face(int& faceOffset) {
        std::uint64_t start = 0;
        if (!bytes_.Has(0, 4)) return Fail("the file is too short");
        // A collection starts with its own header, whose first face offset sits at byte 12, hence
        // the 16 bytes. That first face is the one checked and returned.
        if (bytes_.U32(0) == 0x74746366u /* ttcf */) {
            if (!bytes_.Has(0, 16)) return Fail("the collection header is cut short");
            const std::uint32_t version = bytes_.U32(4);
            if (version != 0x00010000u && version != 0x00020000u) return Fail("unknown collection version");
            if (bytes_.U32(8) == 0) return Fail("the collection holds no face");
            start = bytes_.U32(12);
        }
        if (!IsFontTag(start)) return Fail("no TrueType or OpenType face");
        // The result holds the offset as an int, so anything above its range is refused before the
        // cast.
        if (start > 0x7FFFFFFFu) return Fail("the face lies out of the file");
        faceOffset = static_cast<int>(start);
        if (!Directory(start)) return false;
        // The order matters: Hmtx needs the counts from Hhea and Maxp, Cmap needs the glyph count,
        // and Glyphs needs that count, the index format from Head and the line height from Hhea.
        return Head() && Hhea() && Maxp() && Hmtx() && Cmap() && Glyphs();
    }

    // stb_truetype finds a table by scanning the directory; the first entry of a tag wins.
    bool Directory(std::uint64_t start) {
        if (!bytes_.Has(start, 12)) return Fail("the table directory is cut short");
        const std::uint16_t count = bytes_.U16(start + 4);
        // The directory has a 12-byte header and 16 bytes per entry, so 10 tables take 172 bytes
        // from `start`.
        if (!bytes_.Has(start + 12, std::uint64_t{16} * count)) return Fail("the table directory is cut short");
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::uint64_t entry = start + 12 + std::uint64_t{16} * i;
            const std::uint32_t tag = bytes_.U32(entry);
            Table table{bytes_.U32(entry + 8), bytes_.U32(entry + 12)};
            Table* slot = nullptr;
            switch (tag) {
            case 0x636D6170u: slot = &cmap_; break;  // cmap
            case 0x6C6F6361u: slot = &loca_; break;  // loca
            case 0x68656164u: slot = &head_; break;  // head
            case 0x676C7966u: slot = &glyf_; break;  // glyf
            case 0x68686561u: slot = &hhea_; break;  // hhea
            case 0x686D7478u: slot = &hmtx_; break;  // hmtx
            case 0x6D617870u: slot = &maxp_; break;  // maxp
            default: break;
            }
            // Tags not listed above and repeats of a table already found are passed over without a
            // range check.
            if (!slot || slot->offset != 0) continue;
            if (table.offset == 0) continue;  // stb_truetype reads offset 0 as "absent"
            // From here on, a read inside the table's stated length is also inside the file, so
            // the table checks compare against that length.
            if (!bytes_.Has(table.offset, table.length)) return Fail("a table lies out of the file");
            *slot = table;
        }
        if (!cmap_.offset || !head_.offset || !hhea_.offset || !hmtx_.offset)
            return Fail("a required table is missing");
        // An OTTO face gets through IsFontTag, but is turned away here when it carries no glyf
        // table.
        if (!glyf_.offset) return Fail("no TrueType outlines (CFF fonts are not accepted)");
        if (!loca_.offset) return Fail("the glyph index table is missing");
        return true;
    }

    bool Head() {
        if (head_.length < 54) return Fail("the head table is cut short");
        unitsPerEm_ = bytes_.U16(head_.offset + 18);
        if (unitsPerEm_ < 16 || unitsPerEm_ > 16384) return Fail("units per em out of range");
        // Format 0 means 16-bit entries holding half the offset, format 1 means 32-bit entries
        // holding the offset itself; GlyphRange decodes both.
        locFormat_ = bytes_.U16(head_.offset + 50);
        if (locFormat_ > 1) return Fail("unknown glyph index format");
        return true;
    }

    bool Hhea() {
        if (hhea_.length < 36) return Fail("the hhea table is cut short");
        const int ascent = bytes_.S16(hhea_.offset + 4), descent = bytes_.S16(hhea_.offset + 6);
        // Descent is normally negative, so subtracting it adds to the height: 1900 and -500 give
        // 2400.
        emHeight_ = ascent - descent;
        // The rasteriser scales by pixel height over this; zero or less is no usable face.
        if (emHeight_ <= 0) return Fail("ascent and descent give no height");
        longMetrics_ = bytes_.U16(hhea_.offset + 34);
        return true;
    }

    bool Maxp() {
        if (!maxp_.offset) return Fail("the maxp table is missing");
        if (maxp_.length < 6) return Fail("the maxp table is cut short");
        // This count bounds the glyph ids in the character maps, the metrics and the glyph index.
        glyphCount_ = bytes_.U16(maxp_.offset + 4);
        if (glyphCount_ == 0) return Fail("the face has no glyphs");
        return true;
    }

    bool Hmtx() {
        // Checked before the subtraction below, which is unsigned and would wrap if there were
        // more long metrics than glyphs.
        if (longMetrics_ == 0 || longMetrics_ > glyphCount_)
            return Fail("the horizontal metrics count is out of range");
        // Long metrics take 4 bytes and the remaining glyphs 2 each: 100 glyphs with 80 long
        // metrics need 320 + 40 = 360 bytes.
        const std::uint64_t need = std::uint64_t{4} * longMetrics_ + std::uint64_t{2} * (glyphCount_ - longMetrics_);
        if (hmtx_.length < need) return Fail("the hmtx table is cut short");
        return true;
    }

    // Every subtable stb_truetype may pick (the last Unicode one wins, but all are checked).
    bool Cmap() {
        if (cmap_.length < 4) return Fail("the cmap table is cut short");
        const std::uint16_t count = bytes_.U16(cmap_.offset + 2);
        if (cmap_.length < 4 + std::uint64_t{8} * count) return Fail("the cmap table is cut short");
        bool any = false;
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::uint64_t record = cmap_.offset + 4 + std::uint64_t{8} * i;
            const std::uint16_t platform = bytes_.U16(record), encoding = bytes_.U16(record + 2);
            // Platform 0 is Unicode; platform 3 is Windows, where encoding 1 covers the basic
            // plane and 10 the full range. Other records are skipped without looking at their
            // subtables.
            const bool chosen = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
            if (!chosen) continue;
            // The record's offset counts from the start of the cmap table. The sum is taken in 64
            // bits so that it cannot wrap before Subtable tests it.
            const std::uint64_t at = std::uint64_t{cmap_.offset} + bytes_.U32(record + 4);
            if (!Subtable(at)) return false;
            any = true;
        }
        if (!any) return Fail("no Unicode character map");
        return true;
    }

    bool Glyph(std::uint32_t glyph) { return glyph < glyphCount_ ? true : Fail("a character maps to a missing glyph"); }

    bool Subtable(std::uint64_t at) {
        if (!bytes_.Has(at, 4)) return Fail("a character map lies out of the file");
        const std::uint16_t format = bytes_.U16(at);
        if (format == 0) {
            const std::uint16_t length = bytes_.U16(at + 2);
            // The stated length includes the 6-byte header, so 262 means 256 entries. A length of
            // 6 or less gives no entries instead of wrapping.
            const std::uint64_t entries = length > 6 ? length - 6u : 0;
            if (!bytes_.Has(at + 6, entries)) return Fail("a character map is cut short");
            for (std::uint64_t i = 0; i < entries; ++i)
                if (!Glyph(bytes_.U8(at + 6 + i))) return false;
            return true;
        }
        if (format == 6) {
            if (!bytes_.Has(at, 10)) return Fail("a character map is cut short");
            // The entries are one run of consecutive characters, stored as 16-bit glyph ids after
            // a 10-byte header.
            const std::uint16_t count = bytes_.U16(at + 8);
            if (!bytes_.Has(at + 10, std::uint64_t{2} * count)) return Fail("a character map is cut short");
            for (std::uint16_t i = 0; i < count; ++i)
                if (!Glyph(bytes_.U16(at + 10 + std::uint64_t{2} * i))) return false;
            return true;
        }
        if (format == 4) return Format4(at);
        if (format == 12 || format == 13) {
            if (!bytes_.Has(at, 16)) return Fail("a character map is cut short");
            const std::uint32_t groups = bytes_.U32(at + 12);
            // The first test keeps 12 * groups within a signed 32-bit integer, the second keeps
            // the groups within the file.
            if (groups > 0x7FFFFFFFu / 12 || !bytes_.Has(at + 16, std::uint64_t{12} * groups))
                return Fail("a character map is cut short");
            for (std::uint32_t i = 0; i < groups; ++i) {
                const std::uint64_t group = at + 16 + std::uint64_t{12} * i;
                const std::uint32_t first = bytes_.U32(group), last = bytes_.U32(group + 4),
                                    glyph = bytes_.U32(group + 8);
                if (last < first) continue;  // matches nothing
                // Format 12 counts the glyph up with the character, format 13 gives the whole
                // group one glyph. For characters 65 to 90 starting at glyph 36 the highest is 61
                // in format 12 and 36 in format 13. Testing the highest covers the group, and 64
                // bits keep the sum from wrapping.
                const std::uint64_t highest = format == 12 ? std::uint64_t{glyph} + (last - first) : glyph;
                if (highest >= glyphCount_) return Fail("a character maps to a missing glyph");
            }
            return true;
        }
        return Fail("unsupported character map format");  // stb_truetype asserts on the others
    }

    bool Format4(std::uint64_t at) {
        if (!bytes_.Has(at, 14)) return Fail("a character map is cut short");
        const std::uint16_t segX2 = bytes_.U16(at + 6);
        const std::uint32_t segments = segX2 >> 1;
        if (segments == 0) return Fail("a character map has no segments");
        // stb_truetype's binary search trusts these three; only their defined values keep it
        // inside the segment arrays.
        std::uint32_t range = 1, selector = 0;
        // Finds the largest power of two not above the segment count, and its exponent. For 39
        // segments that is 32 and 5, so the three stored fields must be 64, 5 and 78 - 64 = 14.
        while (range * 2 <= segments) {
            range *= 2;
            ++selector;
        }
        if (bytes_.U16(at + 8) != range * 2 || bytes_.U16(at + 10) != selector ||
            bytes_.U16(at + 12) != segments * 2 - range * 2)
            return Fail("a character map's search values are wrong");
        // Four arrays of 16-bit values follow the header: ends, starts, deltas and range offsets.
        // The extra 2 skips a padding word after the ends, which is why the size test below also
        // adds 2.
        const std::uint64_t ends = at + 14, starts = ends + 2 * std::uint64_t{segments} + 2;
        const std::uint64_t deltas = starts + 2 * std::uint64_t{segments},
                            offsets = deltas + 2 * std::uint64_t{segments};
        if (!bytes_.Has(ends, 8 * std::uint64_t{segments} + 2)) return Fail("a character map is cut short");
        std::uint32_t previousEnd = 0;
        for (std::uint32_t i = 0; i < segments; ++i) {
            const std::uint16_t end = bytes_.U16(ends + 2 * std::uint64_t{i}),
                                first = bytes_.U16(starts + 2 * std::uint64_t{i});
            // A binary search over the ends works only if they rise strictly.
            if (i > 0 && end <= previousEnd) return Fail("a character map's segments are out of order");
            previousEnd = end;
            if (first > end) continue;  // matches nothing
            const std::uint16_t rangeOffset = bytes_.U16(offsets + 2 * std::uint64_t{i});
            const std::int16_t delta = bytes_.S16(deltas + 2 * std::uint64_t{i});
            // The counter is 32 bits wide because a segment may end at 0xFFFF; a 16-bit one would
            // wrap to 0 and never leave the loop.
            for (std::uint32_t c = first; c <= end; ++c) {
                std::uint32_t glyph;
                if (rangeOffset == 0) {
                    // The sum is taken modulo 65536, so a negative delta works: character 65 with
                    // delta -29 gives glyph 36.
                    glyph = static_cast<std::uint16_t>(c + static_cast<std::uint32_t>(delta));
                } else {
                    // A range offset counts bytes from its own slot in the offsets array. For
                    // segment 2, range offset 10 and the third character of the segment, the entry
                    // lies at offsets + 4 + 10 + 4.
                    const std::uint64_t entry =
                        offsets + 2 * std::uint64_t{i} + rangeOffset + 2 * std::uint64_t{c - first};
                    if (!bytes_.Has(entry, 2)) return Fail("a character map points out of the file");
                    glyph = bytes_.U16(entry);
                }
                if (!Glyph(glyph)) return false;
            }
        }
        return true;
    }

    // [begin, end) of a glyph in glyf, or nothing for an empty one.
    bool GlyphRange(std::uint32_t glyph, std::uint64_t& begin, std::uint64_t& end) {
        std::uint64_t a, b;
        if (locFormat_ == 0) {
            // A stored 150 means byte 300. The end is the next glyph's start, so entry glyph + 1
            // is read too; Glyphs must have checked the length of loca before this runs.
            a = std::uint64_t{bytes_.U16(loca_.offset + 2 * std::uint64_t{glyph})} * 2;
            b = std::uint64_t{bytes_.U16(loca_.offset + 2 * std::uint64_t{glyph} + 2)} * 2;
        } else {
            a = bytes_.U32(loca_.offset + 4 * std::uint64_t{glyph});
            b = bytes_.U32(loca_.offset + 4 * std::uint64_t{glyph} + 4);
        }
        // Equal offsets pass, as they mark an empty glyph such as a space.
        if (a > b || b > glyf_.length) return Fail("a glyph lies out of the glyph table");
        begin = glyf_.offset + a;
        end = glyf_.offset + b;
        return true;
    }

    // What is known of one glyph. `done` is set after a successful check, so shared parts are not
    // walked again; `busy` marks the glyphs on the current recursion path, which exposes cycles.
    struct GlyphFacts {
        bool done = false, busy = false;
        std::uint64_t points = 0;  // after expanding compounds
        bool drawn = false;        // has an outline; then its bounds:
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
    };

    // stb_truetype sizes a glyph's bitmap from the box in its header but draws the outline
    // (real fonts overshoot it, and it scales compound parts twice). Parts beside or below the
    // bitmap are clipped, and so are parts above it, except when the box's top lies at or below
    // the baseline: then the bitmap starts at row 0 and an edge above it fails an assertion.
    bool InsideBox(std::uint64_t at, const GlyphFacts& facts) {
        if (!facts.drawn) return true;
        if (facts.minX < -32768 || facts.maxX > 32767 || facts.minY < -32768 || facts.maxY > 32767)
            return false;  // the outline is kept in 16 bits
        const int top = bytes_.S16(at + 8);
        // With a top of 700, an outline reaching 720 passes; with a top of -10, one reaching -5
        // does not.
        return top > 0 || facts.maxY <= top;
    }

    bool Glyphs() {
        // One entry more than there are glyphs, to close the last one: 100 glyphs need 202 bytes
        // in format 0 and 404 in format 1.
        const std::uint64_t entries = std::uint64_t{glyphCount_} + 1;
        if (loca_.length < entries * (locFormat_ == 0 ? 2 : 4)) return Fail("the glyph index table is cut short");
        // Sized once, before the walk: references into this vector are held across the recursion
        // and would dangle if it grew.
        facts_.assign(glyphCount_, {});
        for (std::uint32_t glyph = 0; glyph < glyphCount_; ++glyph)
            if (!Outline(glyph, 0)) return false;
        return true;
    }

    bool Outline(std::uint32_t glyph, int depth) {
        GlyphFacts& facts = facts_[glyph];
        // Tested before depth and cycles: a finished part offers its stored points and bounds to
        // the compounds that use it.
        if (facts.done) return true;
        // For example, glyph 5 uses 7 and 7 uses 5 again.
        if (facts.busy) return Fail("a compound glyph contains itself");
        if (depth > kMaxCompoundDepth) return Fail("compound glyphs nest too deep");
        std::uint64_t begin, end;
        if (!GlyphRange(glyph, begin, end)) return false;
        facts.busy = true;
        // An empty range is fine as it is. Otherwise the 10-byte header must fit and its box must
        // pass, then the sign of the contour count decides: negative means a compound, zero or
        // more a simple outline.
        const bool ok =
            begin == end || (end - begin >= 10 && Box(begin) &&
                             (bytes_.S16(begin) >= 0 ? Simple(glyph, begin, end) : Compound(glyph, begin, end, depth)));
        facts_[glyph].busy = false;
        facts_[glyph].done = ok;
        if (!ok) return Fail("a glyph outline is damaged");
        return true;
    }

    // The box sizes the glyph's bitmap: it must be the right way round and not absurdly
    // larger than the face's line height (the rasteriser scales the line height, ascent to
    // descent, to the pixel size, so this bounds each bitmap to 16 text lines).
    bool Box(std::uint64_t at) {
        const int xMin = bytes_.S16(at + 2), yMin = bytes_.S16(at + 4), xMax = bytes_.S16(at + 6),
                  yMax = bytes_.S16(at + 8);
        if (xMin > xMax || yMin > yMax) return Fail("a glyph box is inverted");
        // A height of 2400 units allows boxes up to 38,400 units wide or high.
        const int limit = 16 * emHeight_;
        if (xMax - xMin > limit || yMax - yMin > limit) return Fail("a glyph box is far larger than the face");
        return true;
    }

    bool Simple(std::uint32_t glyph, std::uint64_t at, std::uint64_t end) {
        const std::uint16_t contours = bytes_.U16(at);
        // Without contours the glyph keeps its default facts: no points and nothing drawn.
        if (contours == 0) return true;
        std::uint64_t cursor = at + 10;
        // Two bytes per contour for the index of its last point, plus two for the length of the
        // instructions.
        if (cursor + 2 * std::uint64_t{contours} + 2 > end) return false;
        std::uint32_t previous = 0;
        for (std::uint16_t i = 0; i < contours; ++i) {
            const std::uint32_t last = bytes_.U16(cursor + 2 * std::uint64_t{i});
            if (i > 0 && last <= previous) return false;  // stb_truetype sizes its arrays from these
            previous = last;
        }
        // The indices start at 0, so a last index of 11 means 12 points.
        const std::uint32_t points = previous + 1;
        // True when the last contour consists of one point. Contours ending at 7 and 8 give 9
        // points, and 7 + 2 equals 9.
        const bool lastContourSingle =
            contours == 1 ? points == 1 : bytes_.U16(cursor + 2 * (std::uint64_t{contours} - 2)) + 2u == points;
        cursor += 2 * std::uint64_t{contours};
        const std::uint16_t instructions = bytes_.U16(cursor);
        // The instructions are skipped unread; only their length has to fit.
        cursor += 2 + std::uint64_t{instructions};
        if (cursor > end) return false;
        std::vector<std::uint8_t> flags(points);
        std::uint32_t repeat = 0;
        std::uint8_t flag = 0;
        for (std::uint32_t i = 0; i < points; ++i) {
            if (repeat == 0) {
                if (cursor >= end) return false;
                flag = bytes_.U8(cursor++);
                // Bit 8 says that the next byte counts further points with the same flag, so a
                // count of 3 covers 4 points in all.
                if (flag & 8) {
                    if (cursor >= end) return false;
                    repeat = bytes_.U8(cursor++);
                }
            } else {
                --repeat;
            }
            flags[i] = flag;
        }
        // A contour starting off the curve looks at the point after it; the last point has none.
        if (lastContourSingle && !(flags[points - 1] & 1)) return false;
        GlyphFacts& facts = facts_[glyph];
        // Starting from reversed extremes lets the first coordinate set both bounds.
        facts.minX = facts.minY = 1e9;
        facts.maxX = facts.maxY = -1e9;
        // The file stores the x values of all points before the y values, so the flags are gone
        // through twice while the cursor runs on.
        for (int axis = 0; axis < 2; ++axis) {
            const std::uint8_t shortBit = axis == 0 ? 2 : 4, sameBit = axis == 0 ? 16 : 32;
            std::int32_t value = 0;
            for (std::uint32_t i = 0; i < points; ++i) {
                // Coordinates are steps from the previous point. A short step is one byte whose
                // sign comes from `sameBit`: from 100, a byte of 20 without that bit leads to 80.
                // For a long step the same bit means "unchanged" and takes no bytes; otherwise a
                // signed 16-bit step follows.
                if (flags[i] & shortBit) {
                    if (cursor >= end) return false;
                    const std::int32_t step = bytes_.U8(cursor++);
                    value += (flags[i] & sameBit) ? step : -step;
                } else if (!(flags[i] & sameBit)) {
                    if (cursor + 2 > end) return false;
                    value += bytes_.S16(cursor);
                    cursor += 2;
                }
                // The rasteriser keeps coordinates in 16 bits.
                if (value > 32767 || value < -32768) return false;
                double& low = axis == 0 ? facts.minX : facts.minY;
                double& high = axis == 0 ? facts.maxX : facts.maxY;
                low = std::min(low, static_cast<double>(value));
                high = std::max(high, static_cast<double>(value));
            }
        }
        // Two extra per contour on top of the stored points: 12 points in 2 contours count as 16.
        facts.points = points + 2u * contours;
        facts.drawn = true;
        return InsideBox(at, facts);
    }

    bool Compound(std::uint32_t glyph, std::uint64_t at, std::uint64_t end, int depth) {
        std::uint64_t cursor = at + 10, points = 0;
        GlyphFacts bounds;
        bounds.minX = bounds.minY = 1e9;
        bounds.maxX = bounds.maxY = -1e9;
        // Every round moves the cursor on by at least 6 bytes or fails, so the loop ends within
        // the glyph's range.
        for (bool more = true; more;) {
            if (cursor + 4 > end) return false;
            const std::uint16_t flags = bytes_.U16(cursor);
            const std::uint16_t child = bytes_.U16(cursor + 2);
            cursor += 4;
            if (!(flags & 2)) return false;  // point matching: stb_truetype asserts
            double dx, dy;
            // Bit 1 selects 16-bit offsets, otherwise both are signed bytes.
            if (flags & 1) {
                if (cursor + 4 > end) return false;
                dx = bytes_.S16(cursor);
                dy = bytes_.S16(cursor + 2);
                cursor += 4;
            } else {
                if (cursor + 2 > end) return false;
                dx = static_cast<std::int8_t>(bytes_.U8(cursor));
                dy = static_cast<std::int8_t>(bytes_.U8(cursor + 1));
                cursor += 2;
            }
            double a = 1, b = 0, c = 0, d = 1;
            // The factors are fixed-point numbers with 14 fraction bits: 8192 stands for 0.5 and
            // 16384 for 1.
            const auto scale = [&](std::uint64_t p) { return bytes_.S16(p) / 16384.0; };
            // A part carries one factor for both axes, one per axis, or a full 2x2 matrix; with
            // none of the bits set the identity above stays.
            if (flags & (1 << 3)) {
                if (cursor + 2 > end) return false;
                a = d = scale(cursor);
                cursor += 2;
            } else if (flags & (1 << 6)) {
                if (cursor + 4 > end) return false;
                a = scale(cursor);
                d = scale(cursor + 2);
                cursor += 4;
            } else if (flags & (1 << 7)) {
                if (cursor + 8 > end) return false;
                a = scale(cursor);
                b = scale(cursor + 2);
                c = scale(cursor + 4);
                d = scale(cursor + 6);
                cursor += 8;
            }
            // Set before the `continue` statements below, which go straight to the loop condition.
            more = (flags & (1 << 5)) != 0;
            if (child >= glyphCount_) continue;  // stb_truetype draws nothing for it
            // The part must be checked first, because its points and bounds are read right after.
            if (!Outline(child, depth + 1)) return false;
            const GlyphFacts& part = facts_[child];
            points += part.points;
            if (points > kMaxExpandedPoints) return false;
            // A part without an outline has no meaningful bounds, and merging them would distort
            // the compound's box.
            if (!part.drawn) continue;
            // stb_truetype scales each transformed point once more by the column lengths; the
            // part's box corners bound where its transformed outline can lie.
            const double m = std::sqrt(a * a + b * b), n = std::sqrt(c * c + d * d);
            for (const double x : {part.minX, part.maxX})
                for (const double y : {part.minY, part.maxY}) {
                    // With both axes at 0.5, x = 100 and dx = 40 this gives 0.5 * (50 + 40) = 45.
                    const double tx = m * (a * x + c * y + dx), ty = n * (b * x + d * y + dy);
                    bounds.minX = std::min(bounds.minX, tx);
                    bounds.maxX = std::max(bounds.maxX, tx);
                    bounds.minY = std::min(bounds.minY, ty);
                    bounds.maxY = std::max(bounds.maxY, ty);
                }
            bounds.drawn = true;
        }
        // Stored even when no part was drawn; the bounds then still hold their start values, and
        // InsideBox returns before reading them.
        GlyphFacts& facts = facts_[glyph];
        facts.points = points;
        facts.drawn = bounds.drawn;
        facts.minX = bounds.minX;
        facts.minY = bounds.minY;
        facts.maxX = bounds.maxX;
        facts.maxY = bounds.maxY;
        return InsideBox(at, facts);
    }

    Bytes bytes_;
    std::string reason_;
    Table cmap_, loca_, head_, glyf_, hhea_, hmtx_, maxp_;
    std::uint16_t unitsPerEm_ = 0, locFormat_ = 0, longMetrics_ = 0;
    std::uint32_t glyphCount_ = 0;
    int emHeight_ = 0;
    // Indexed by glyph id, one entry per glyph.
    std::vector<GlyphFacts> facts_;
};

}  // namespace

// Empty input is answered here, before a pointer is read. Each call gets its own checker, so
// nothing carries over from one font to the next.
FontCheckResult CheckFontBytes(const unsigned char* data, std::size_t size) {
    if (data == nullptr || size == 0) return {false, -1, "the file is empty"};
    return Checker(data, size).Run();
}

}  // namespace engine
