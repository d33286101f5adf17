// A font file, checked as the GUI checks it before the atlas build; a font the check accepts is
// then opened and rasterised by stb_truetype the way Dear ImGui's atlas builder does (glyph
// lookup, metrics, boxes and bitmaps of every glyph), so a check that lets a damaged font
// through is a finding here (a crash, an out-of-bounds read or an assertion).
#include <algorithm>
#include <cstdint>
#include <vector>

#include <stb_truetype.h>

#include "Engine/UI/Internal/FontCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::FontCheckResult check = engine::CheckFontBytes(data, size);
    if (!check.usable) return 0;
    stbtt_fontinfo info;
    if (stbtt_GetFontOffsetForIndex(data, 0) != check.faceOffset) __builtin_trap();
    if (!stbtt_InitFont(&info, data, check.faceOffset)) return 0;
    const float scale = stbtt_ScaleForPixelHeight(&info, 24.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    std::vector<unsigned char> bitmap;
    const auto draw = [&](int glyph) {
        int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph, scale * 2, scale, 0.f, 0.f, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return;
        bitmap.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        stbtt_MakeGlyphBitmapSubpixel(&info, bitmap.data(), w, h, w, scale * 2, scale, 0.f, 0.f, glyph);
    };
    // The characters the game's texts use, as the atlas asks for them, then every glyph.
    for (int c = 0x20; c < 0x530; ++c) {
        const int glyph = stbtt_FindGlyphIndex(&info, c);
        if (glyph != 0) draw(glyph);
    }
    for (int c : {0x3000, 0x3042, 0x4E00, 0xFF01, 0x1F600}) stbtt_FindGlyphIndex(&info, c);
    const int glyphs = std::min(info.numGlyphs, 4096);
    for (int glyph = 0; glyph < glyphs; ++glyph) draw(glyph);
    return 0;
}
