// A font file, checked as the GUI checks it before the atlas build: the structural check, then
// the private rasteriser's dry run at one size. A font both accept is then drawn by libstb's
// stb_truetype the way Dear ImGui's atlas builder does (glyph lookup, metrics, boxes and
// oversampled bitmaps of the glyphs the game's characters map to, then of every glyph), so a
// check that lets a damaged font through is a finding here (a crash, an out-of-bounds read or
// an assertion).
#include <cstdint>
#include <vector>

#include <stb_truetype.h>

#include "Engine/UI/Internal/FontCheck.h"
#include "Engine/UI/Internal/FontRasterCheck.h"

namespace {
constexpr float kPixelHeight = 24.0f;
constexpr int kOversampleH = 2, kOversampleV = 1;

std::vector<std::uint32_t> Characters() {
    std::vector<std::uint32_t> characters;
    for (std::uint32_t c = 0x20; c < 0x530; ++c) characters.push_back(c);
    for (std::uint32_t c : {0x2013u, 0x2026u, 0x20ACu, 0x3000u, 0x3042u, 0x4E00u, 0xFF01u}) characters.push_back(c);
    return characters;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint32_t> characters = Characters();
    const engine::FontCheckResult check = engine::CheckFontBytes(data, size);
    if (!check.usable) return 0;
    if (stbtt_GetFontOffsetForIndex(data, 0) != check.faceOffset) __builtin_trap();
    engine::FontRasterRequest request;
    request.pixelHeight = kPixelHeight;
    request.oversampleH = kOversampleH;
    request.oversampleV = kOversampleV;
    request.codepoints = characters;
    request.everyGlyph = true;
    // Far below the game's budget, so that one input never takes the fuzzer's whole timeout;
    // what the game would draw beyond it is the same code at a larger size.
    request.maxPixels = std::uint64_t{16} << 20;
    if (!engine::CheckFontRaster(data, size, check.faceOffset, request).clean) return 0;

    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, check.faceOffset)) __builtin_trap();  // the dry run opened it
    const float scale = stbtt_ScaleForPixelHeight(&info, kPixelHeight);
    const float scaleX = scale * kOversampleH, scaleY = scale * kOversampleV;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    std::vector<unsigned char> bitmap;
    const auto draw = [&](int glyph) {
        int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph, scaleX, scaleY, 0.f, 0.f, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0) return;
        bitmap.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        stbtt_MakeGlyphBitmapSubpixel(&info, bitmap.data(), w, h, w, scaleX, scaleY, 0.f, 0.f, glyph);
    };
    for (const std::uint32_t c : characters) {
        const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
        if (glyph != 0) draw(glyph);
    }
    // Then every glyph, a superset of what any characters draw (the dry run drew them all too).
    for (int glyph = 0; glyph < info.numGlyphs; ++glyph) draw(glyph);
    return 0;
}
