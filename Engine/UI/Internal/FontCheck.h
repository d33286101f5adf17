#pragma once
// Whether the bytes of a font file are safe to hand to stb_truetype (which Dear ImGui uses to
// build its atlas). stb_truetype trusts every offset and count in the file, so a damaged font
// makes it read out of bounds, recurse without end or assert. This check never reads outside
// the bytes and accepts a face only when every table the rasteriser reads lies inside them:
// the table directory, head, hhea, maxp, hmtx, cmap (the subtables stb_truetype would choose),
// loca and every glyph in glyf (contours, flags, coordinates, compound references without
// cycles and within 16-bit coordinates). Fonts with CFF outlines (no glyf table) are refused:
// their charstrings are not checked. Only face 0 of a collection is used.

#include <cstddef>
#include <string>

namespace engine {

struct FontCheckResult {
    bool usable = false;
    int faceOffset = -1;  // where face 0 starts (0, or inside a collection)
    std::string reason;   // why not, for a warning
};

FontCheckResult CheckFontBytes(const unsigned char* data, std::size_t size);

}  // namespace engine
