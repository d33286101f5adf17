#pragma once
// Whether stb_truetype draws a face at one pixel height without failing one of its own
// assertions. Its scanline rasteriser assumes things of the edges it is given that no bound on
// the file can promise: it keeps coordinates in single floats and asserts that an edge's
// crossings agree to within a hundredth of a pixel, which a steep edge far from the origin can
// miss by rounding alone (Debian builds the library with assertions on, so that ends the game).
// The check draws every glyph the atlas would draw, with a private copy of the same rasteriser
// in which a failed assertion is counted instead of aborting, at the same scale and
// oversampling as the atlas; a size that fails is not handed to the atlas.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct FontRasterRequest {
    float pixelHeight = 0;  // as ImFontConfig::SizePixels: ascent to descent, in pixels
    int oversampleH = 1, oversampleV = 1;
    std::vector<std::uint32_t> codepoints;  // the characters the atlas asks for; unmapped ones are skipped
    // Also every glyph no character maps to (the atlas never draws those alone): a superset of
    // what any set of characters draws, for the tests and the fuzz target.
    bool everyGlyph = false;
    // The most bitmap pixels the glyphs may need together: the largest atlas Dear ImGui builds
    // (4096 x 32768). A face that needs more is refused before anything is drawn.
    std::uint64_t maxPixels = std::uint64_t{4096} * 32768;
};

struct FontRasterResult {
    bool clean = false;
    int glyph = -1;      // the first glyph that failed, when one did
    std::string reason;  // why not, for a warning
};

// Only for bytes that CheckFontBytes accepted (it bounds every table the rasteriser reads);
// `faceOffset` is the offset it gave.
FontRasterResult CheckFontRaster(const unsigned char* data, std::size_t size, int faceOffset,
                                 const FontRasterRequest& request);

}  // namespace engine
