#include "Engine/UI/Internal/FontRasterCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {
// Failed assertions of the private rasteriser below, for the glyph being drawn. Every one of
// them guards arithmetic (the indices it writes are range-checked before), so drawing goes on.
thread_local int failedAssertions = 0;
void CountFailure() { ++failedAssertions; }
}  // namespace
}  // namespace engine

// The same stb_truetype source the atlas links (libstb), with internal linkage so that it
// shares no symbol with the library, and assertions that count instead of aborting.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#define STBTT_STATIC
#define STBTT_assert(x) ((x) ? static_cast<void>(0) : engine::CountFailure())
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {
namespace {
// The atlas packs into a texture at most this wide; larger glyphs are never drawn by it, and a
// face whose glyphs need more is not one to draw text with.
constexpr int kMaxGlyphSide = 4096;
}  // namespace

FontRasterResult CheckFontRaster(const unsigned char* data, std::size_t size, int faceOffset,
                                 const FontRasterRequest& request) {
    FontRasterResult result;
    if (data == nullptr || size == 0 || faceOffset < 0 || static_cast<std::size_t>(faceOffset) >= size) {
        result.reason = "no face";
        return result;
    }
    if (!(request.pixelHeight > 0) || request.oversampleH < 1 || request.oversampleV < 1 ||
        request.oversampleH > STBTT_MAX_OVERSAMPLE || request.oversampleV > STBTT_MAX_OVERSAMPLE) {
        result.reason = "no usable size";
        return result;
    }
    stbtt_fontinfo info;
    failedAssertions = 0;
    if (!stbtt_InitFont(&info, data, faceOffset) || failedAssertions != 0) {
        result.reason = "the face cannot be opened";
        return result;
    }
    // As the atlas: glyph boxes and bitmaps at the scale times the oversampling, shifted by 0.
    const float scale = stbtt_ScaleForPixelHeight(&info, request.pixelHeight);
    const float scaleX = scale * static_cast<float>(request.oversampleH);
    const float scaleY = scale * static_cast<float>(request.oversampleV);
    if (!std::isfinite(scaleX) || !std::isfinite(scaleY) || !(scaleX > 0) || !(scaleY > 0)) {
        result.reason = "the face's scale is not finite";
        return result;
    }
    std::vector<bool> drawn(static_cast<std::size_t>(std::max(info.numGlyphs, 0)), false);
    std::vector<int> glyphs;
    for (const std::uint32_t codepoint : request.codepoints)
        if (codepoint <= 0x10FFFFu) glyphs.push_back(stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint)));
    if (request.everyGlyph)
        for (int glyph = 0; glyph < info.numGlyphs; ++glyph) glyphs.push_back(glyph);
    // First the boxes (cheap): what is drawn, and whether it all fits the budget.
    struct Drawn {
        int glyph, width, height;
    };
    std::vector<Drawn> draws;
    std::uint64_t pixels = 0;
    int tooLarge = -1;
    for (const int glyph : glyphs) {
        if (glyph < 0 || glyph >= info.numGlyphs || drawn[static_cast<std::size_t>(glyph)]) continue;
        if (glyph == 0 && !request.everyGlyph) continue;  // an unmapped character: the atlas skips it
        drawn[static_cast<std::size_t>(glyph)] = true;
        int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph, scaleX, scaleY, 0.f, 0.f, &x0, &y0, &x1, &y1);
        const long long width = static_cast<long long>(x1) - x0, height = static_cast<long long>(y1) - y0;
        if (width > kMaxGlyphSide || height > kMaxGlyphSide) {
            // Refused after the others are drawn: a failed assertion says more.
            if (tooLarge < 0) tooLarge = glyph;
            continue;
        }
        if (width <= 0 || height <= 0) continue;
        pixels += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
        if (pixels > request.maxPixels) {
            result.glyph = glyph;
            result.reason = "the glyphs need more room than an atlas holds";
            return result;
        }
        draws.push_back({glyph, static_cast<int>(width), static_cast<int>(height)});
    }
    if (failedAssertions != 0) {
        result.reason = "the rasteriser's own checks fail on a glyph box";
        return result;
    }
    std::vector<unsigned char> bitmap;
    for (const Drawn& d : draws) {
        bitmap.assign(static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height), 0);
        stbtt_MakeGlyphBitmapSubpixel(&info, bitmap.data(), d.width, d.height, d.width, scaleX, scaleY, 0.f, 0.f,
                                      d.glyph);
        if (failedAssertions != 0) {
            result.glyph = d.glyph;
            result.reason = "the rasteriser's own checks fail on glyph " + std::to_string(d.glyph);
            return result;
        }
    }
    if (tooLarge >= 0) {
        result.glyph = tooLarge;
        result.reason = "glyph " + std::to_string(tooLarge) + " is larger than the atlas can hold";
        return result;
    }
    result.clean = true;
    return result;
}

}  // namespace engine
