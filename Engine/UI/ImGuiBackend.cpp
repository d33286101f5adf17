#include "Engine/UI/ImGuiBackend.h"

// Sections: fonts (faces, sizes, atlas rebuilds) - text layout - frame and drawing.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <span>
#include <tuple>

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8
#include "Engine/Core/FileRead.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Internal/FontAtlasTexture.h"
#include "Engine/UI/Internal/FontCheck.h"
#include "Engine/UI/Internal/FontRasterCheck.h"
#include "Engine/UI/Internal/ImGuiGlRenderer.h"

namespace engine {
namespace {

// Every face holds ASCII from the start. The game's other scripts come a block at a time,
// when a text first asks for a character of the block: Latin with its extensions (German,
// French, Spanish, Turkish), Greek, Cyrillic (Russian), general punctuation and currency, and
// for CJK faces the kana and the CJK and full-width punctuation. A block is cheap to add (one
// rebuild for a language) and costs nothing in a language that does not use it: every block
// is in the atlas at every size, and the level's large titles made the whole Western set
// 10 MB. Ideographs, Hangul and the rest come one character at a time.
const ImWchar kBaseRanges[] = {0x0020, 0x007E, 0};
struct GlyphBlock {
    ImWchar first, last;
    bool cjkOnly;
};
constexpr GlyphBlock kGlyphBlocks[] = {
    {0x00A0, 0x00FF, false},  // Latin-1
    {0x0100, 0x024F, false},  // Latin Extended-A and -B
    {0x0370, 0x03FF, false},  // Greek
    {0x0400, 0x052F, false},  // Cyrillic
    {0x1E00, 0x1EFF, false},  // Latin Extended Additional
    {0x2000, 0x206F, false},  // general punctuation
    {0x20A0, 0x20CF, false},  // currency
    {0x2100, 0x214F, false},  // letterlike symbols
    {0x3000, 0x30FF, true},   // CJK punctuation, hiragana, katakana
    {0x31F0, 0x31FF, true},   // katakana extensions
    {0xFF00, 0xFFEF, true},   // full-width forms
};
constexpr std::size_t kGlyphBlockCount = std::size(kGlyphBlocks);
static_assert(kGlyphBlockCount <= 32, "a face keeps its blocks as bits of 32");

// The block a face takes `c` with, or kGlyphBlockCount when it takes `c` on its own.
std::size_t BlockOf(ImWchar c, bool cjk) {
    for (std::size_t i = 0; i < kGlyphBlockCount; ++i)
        if (c >= kGlyphBlocks[i].first && c <= kGlyphBlocks[i].last && (cjk || !kGlyphBlocks[i].cjkOnly)) return i;
    return kGlyphBlockCount;
}

// Every size is a full set of glyphs in the atlas; a window dragged through many sizes
// would grow it without end, so past this many sizes a face draws scaled from the nearest.
constexpr std::size_t kMaxSizesPerFace = 12;
constexpr int kMinFontSize = 4, kMaxFontSize = 256;

// The bytes of a font file, or empty when it cannot be read or fails CheckFontBytes. ImGui's
// stb_truetype trusts every offset in the file (and asserts, Debian building it with assertions
// on), so it only ever gets checked bytes; the check itself reads nothing out of bounds.
std::vector<unsigned char> ReadFontFile(const std::string& file) {
    const FileReadResult read = ReadRegularFile(file, kMaxFontFileBytes);
    if (!read.Ok()) return {};
    std::vector<unsigned char> data(read.bytes.begin(), read.bytes.end());
    if (!CheckFontBytes(data.data(), data.size()).usable) return {};
    return data;
}

}  // namespace

struct ImGuiBackend::Impl {
    struct Face {
        std::string file;  // empty: ImGui's built-in font
        bool cjk = false;
        bool unreadable = false;  // the file is no font: drawn with the built-in font
        // The file's checked bytes while the atlas is built: every size of the face rasterises
        // from them (the atlas reads them but does not own them). Read again for each build
        // and freed once it is uploaded: a CJK face's file is tens of megabytes.
        std::vector<unsigned char> bytes;
        std::vector<std::pair<int, ImFont*>> sizes;  // sorted by size
        std::uint32_t blocks = 0;                    // bit i: kGlyphBlocks[i] was asked for by a text
        std::vector<ImWchar> asked;                  // characters in no block that texts asked for, sorted
        ImVector<ImWchar> ranges;  // the base, the blocks and `asked`; the atlas reads them when it builds
        bool stale = false;        // `asked` grew: the atlas is rebuilt before the next frame
        // (size, `blocks`, length of `asked`) drawn by CheckFontRaster; both only ever grow
        std::vector<std::tuple<int, std::uint32_t, std::size_t>> cleanSizes;
    };
    struct PendingSize {
        std::size_t face;
        int size;
        friend bool operator==(const PendingSize&, const PendingSize&) = default;
    };

    ImGuiContext* context = nullptr;
    bool sdlReady = false, glReady = false;
    const ImGuiGlRenderer* gl = nullptr;  // desktop or ES build, for the context's dialect
    bool inFrame = false;
    std::function<std::uintptr_t(const Texture&)> textureHandle;
    std::function<bool(const glm::vec4*)> finishBeneath;
    // While drawing what lay under a fill handed to fillBeneath: that fill's colour, which
    // every colour drawn then is blended with (its alpha 0 otherwise).
    glm::vec4 coveredBy{0.0f};
    // faces[0] is the default font. A deque, so that adding a face moves none: the atlas keeps
    // pointers to the faces' glyph ranges and font bytes.
    std::deque<Face> faces;
    std::vector<PendingSize> pending;
    std::size_t atlasBuilds = 0;
    unsigned int fontTexture = 0;  // UploadFontAtlas's, not ImGui's

    ~Impl() {
        if (!context) return;
        ImGui::SetCurrentContext(context);
        if (inFrame) ImGui::EndFrame();
        DeleteFontAtlasTexture(*ImGui::GetIO().Fonts, fontTexture);
        ReleaseFaceBytes();
        if (glReady) gl->Shutdown();
        if (sdlReady) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
    }

    // ---- fonts --------------------------------------------------------------------------

    std::size_t FaceFor(const Font* font) {
        const Font& f = font ? *font : *Font::Default();
        // The path's own string (POSIX paths are narrow): every label asks, every frame, and a
        // copy of a long path allocates.
        const std::string& file = f.File().native();
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (faces[i].file == file) return i;
        Face& face = faces.emplace_back();
        face.file = file;
        face.cjk = f.HasCjkGlyphs();
        BuildRanges(face);
        return faces.size() - 1;
    }

    static void BuildRanges(Face& face) {
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(kBaseRanges);
        for (std::size_t i = 0; i < kGlyphBlockCount; ++i)
            if (face.blocks & (1u << i)) {
                const ImWchar block[] = {kGlyphBlocks[i].first, kGlyphBlocks[i].last, 0};
                builder.AddRanges(block);
            }
        for (ImWchar c : face.asked) builder.AddChar(c);
        face.ranges.clear();
        builder.BuildRanges(&face.ranges);
    }

    static bool DrawnBuiltIn(const Face& face) { return face.file.empty() || face.unreadable; }

    ImFont* AddToAtlas(Face& face, int size) {
        ImGuiIO& io = ImGui::GetIO();
        ImFontConfig config;
        config.SizePixels = static_cast<float>(size);
        config.OversampleH = 2;
        config.OversampleV = 1;
        if (DrawnBuiltIn(face)) return io.Fonts->AddFontDefault(&config);
        if (face.bytes.empty()) face.bytes = ReadFontFile(face.file);
        if (face.bytes.empty()) return nullptr;
        if (!DrawsCleanly(face, size, config)) return nullptr;
        // Marked as the atlas's own so that ImGui does not clone the file for every size (it
        // clones what it does not own); ReleaseFaceBytes takes it back before ImGui frees input.
        config.FontDataOwnedByAtlas = true;
        return io.Fonts->AddFontFromMemoryTTF(face.bytes.data(), static_cast<int>(face.bytes.size()),
                                              static_cast<float>(size), &config, face.ranges.Data);
    }

    // The atlas draws with stb_truetype, which asserts on edges whose arithmetic it cannot
    // trust; each size is drawn once beforehand by CheckFontRaster (again when the face's
    // characters grew), and a size it fails on is not handed to the atlas.
    static bool DrawsCleanly(Face& face, int size, const ImFontConfig& config) {
        const auto key = std::make_tuple(size, face.blocks, face.asked.size());
        if (std::find(face.cleanSizes.begin(), face.cleanSizes.end(), key) != face.cleanSizes.end()) return true;
        FontRasterRequest request;
        request.pixelHeight = config.SizePixels;
        request.oversampleH = config.OversampleH;
        request.oversampleV = config.OversampleV;
        for (int i = 0; i + 1 < face.ranges.Size && face.ranges[i] != 0; i += 2)
            for (std::uint32_t c = face.ranges[i]; c <= face.ranges[i + 1]; ++c) request.codepoints.push_back(c);
        const FontCheckResult check = CheckFontBytes(face.bytes.data(), face.bytes.size());
        const FontRasterResult raster =
            CheckFontRaster(face.bytes.data(), face.bytes.size(), check.faceOffset, request);
        if (!raster.clean) {
            Log::Warning("Font '" + face.file + "' cannot be drawn at " + std::to_string(size) + " pixels (" +
                         raster.reason + ").");
            return false;
        }
        face.cleanSizes.push_back(key);
        return true;
    }

    void Load(std::size_t faceIndex, int size) {
        Face& face = faces[faceIndex];
        ImFont* font = AddToAtlas(face, size);
        if (!font && !DrawnBuiltIn(face)) {
            // The face stays (so it is not looked for again every frame) and draws built-in.
            Log::Warning("Font '" + face.file + "' could not be loaded; using the built-in font.");
            face.unreadable = true;
            font = AddToAtlas(face, size);
        }
        if (!font) return;
        face.sizes.emplace_back(size, font);
        std::sort(face.sizes.begin(), face.sizes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    // The faces' bytes that AddToAtlas lent the atlas are ours: clears ImGui's claim on them,
    // before anything that makes the atlas free its input (Clear, ClearInputData, its end).
    void ReleaseFaceBytes() {
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        for (ImFontConfig& config : atlas.ConfigData)
            for (const Face& face : faces)
                if (!face.bytes.empty() && config.FontData == face.bytes.data()) config.FontDataOwnedByAtlas = false;
    }

    // Fonts of an atlas cannot take new glyphs, and the atlas keeps no input once uploaded:
    // a new size or new characters rebuild the whole atlas, every face at every size it has.
    void RebuildAtlas() {
        ReleaseFaceBytes();
        ImGui::GetIO().Fonts->Clear();
        for (std::size_t index = 0; index < faces.size(); ++index) {
            Face& face = faces[index];
            BuildRanges(face);
            face.stale = false;
            std::vector<int> sizes;
            for (const auto& entry : face.sizes) sizes.push_back(entry.first);
            face.sizes.clear();
            for (int size : sizes) Load(index, size);
        }
    }

    // Replaces the atlas's texture (ImGui's own, the first time) with one built from it now.
    void UploadAtlas() {
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        gl->DestroyFontsTexture();
        DeleteFontAtlasTexture(atlas, fontTexture);
        fontTexture = UploadFontAtlas(atlas);
        // Each font size held its own copy of the font file (ImGui clones what it is given);
        // the glyphs are in the texture now, and a rebuild adds every size anew from the faces.
        ReleaseFaceBytes();
        atlas.ClearInputData();
        for (Face& face : faces) std::vector<unsigned char>().swap(face.bytes);
    }

    // Between frames only: ImGui locks the atlas from NewFrame to Render.
    void UpdateAtlas() {
        const bool stale = std::any_of(faces.begin(), faces.end(), [](const Face& face) { return face.stale; });
        if (!stale && pending.empty()) return;
        RebuildAtlas();
        for (const PendingSize& p : pending) Load(p.face, p.size);
        pending.clear();
        UploadAtlas();
        ++atlasBuilds;
    }

    // Calls missing(c) for each printable character of the UTF-8 `text` that `font` has no
    // glyph for (characters beyond ImGui's range included).
    template <class F>
    static void ForEachMissingGlyph(const ImFont& font, std::string_view text, F&& missing) {
        const char* s = text.data();
        const char* const end = s + text.size();
        while (s < end) {
            unsigned int c = 0;
            s += std::max(ImTextCharFromUtf8(&c, s, end), 1);
            if (c >= 0x20 && (c > IM_UNICODE_CODEPOINT_MAX || !font.FindGlyphNoFallback(static_cast<ImWchar>(c))))
                missing(c);
        }
    }

    // Asks for the characters of `text` that the face has not rasterised, with the rest of
    // their block. True while some wait for the next atlas: the text is left out of this one
    // frame rather than drawn with boxes. A character the font file lacks is asked for once
    // and then drawn as the fallback glyph.
    bool AwaitsGlyphs(Face& face, std::string_view text) {
        if (DrawnBuiltIn(face)) return false;  // the built-in font has what it has
        if (face.sizes.empty()) return true;   // its first size arrives with the next frame
        ForEachMissingGlyph(*face.sizes.front().second, text, [&face](unsigned int c) {
            if (c > IM_UNICODE_CODEPOINT_MAX) return;  // the atlas cannot hold it
            const auto glyph = static_cast<ImWchar>(c);
            if (const std::size_t block = BlockOf(glyph, face.cjk); block < kGlyphBlockCount) {
                if (face.blocks & (1u << block)) return;
                face.blocks |= 1u << block;
                face.stale = true;
                return;
            }
            const auto at = std::lower_bound(face.asked.begin(), face.asked.end(), glyph);
            if (at != face.asked.end() && *at == glyph) return;
            face.asked.insert(at, glyph);
            face.stale = true;
        });
        return face.stale;
    }

    // True when every character of `text` has a glyph in the face's atlas.
    static bool HasGlyphs(const Face& face, std::string_view text) {
        if (face.sizes.empty()) return false;
        bool all = true;
        ForEachMissingGlyph(*face.sizes.front().second, text, [&all](unsigned int) { all = false; });
        return all;
    }

    static ImFont* Nearest(const Face& face, int size) {
        ImFont* best = nullptr;
        int bestDistance = 0;
        for (const auto& [loaded, font] : face.sizes)
            if (!best || std::abs(loaded - size) < bestDistance) {
                best = font;
                bestDistance = std::abs(loaded - size);
            }
        return best;
    }

    ImFont* Resolve(std::size_t index, int requested) {
        const int size = std::clamp(requested, kMinFontSize, kMaxFontSize);
        Face& face = faces[index];
        for (const auto& [loaded, imFont] : face.sizes)
            if (loaded == size) return imFont;
        const PendingSize want{index, size};
        const auto queued =
            std::count_if(pending.begin(), pending.end(), [&](const PendingSize& p) { return p.face == index; });
        if (face.sizes.size() + static_cast<std::size_t>(queued) < kMaxSizesPerFace &&
            std::find(pending.begin(), pending.end(), want) == pending.end())
            pending.push_back(want);
        if (ImFont* nearest = Nearest(face, size)) return nearest;
        if (ImFont* fallback = Nearest(faces.front(), size)) return fallback;
        return ImGui::GetFont();
    }

    // ---- text layout --------------------------------------------------------------------

    // Calls line(begin, end) for each line: breaks at '\n' and, when wrapping, at word ends.
    template <class F>
    static void ForEachLine(ImFont* font, float size, const char* text, const char* end, float wrapWidth, F&& line) {
        const float scale = size / font->FontSize;
        const char* s = text;
        while (s < end) {
            const char* eol = static_cast<const char*>(std::memchr(s, '\n', static_cast<std::size_t>(end - s)));
            const char* paragraphEnd = eol ? eol : end;
            const char* p = s;
            do {
                const char* lineEnd = paragraphEnd;
                if (wrapWidth > 0.0f) {
                    lineEnd = font->CalcWordWrapPositionA(scale, p, paragraphEnd, wrapWidth);
                    if (lineEnd == p) ++lineEnd;  // a word wider than the box still advances
                }
                const char* trimmed = lineEnd;
                while (trimmed > p && (trimmed[-1] == ' ' || trimmed[-1] == '\t')) --trimmed;
                line(p, trimmed);
                p = lineEnd;
                while (p < paragraphEnd && (*p == ' ' || *p == '\t')) ++p;
            } while (p < paragraphEnd);
            if (!eol) break;
            s = eol + 1;
            if (s == end) line(s, s);  // a trailing newline makes an empty last line
        }
    }

    // A colour as ImGui takes it. Under a fill drawn beforehand, a colour c drawn with alpha α
    // must leave what "c, then the fill on top" leaves: the fill's f with alpha a turns
    // c·α + d·(1-α) into (c·α + d·(1-α))·(1-a) + f·a; the screen beneath already holds
    // d·(1-a) + f·a, so c becomes c·(1-a) + f·a with α kept. Exact for glyphs (white in the
    // atlas) and plain fills; for textures only when f is black (CoverableBy).
    ImU32 ToColour(const glm::vec4& c) const {
        const float a = coveredBy.a;
        const glm::vec3 rgb = glm::vec3(c) * (1.0f - a) + glm::vec3(coveredBy) * a;
        return ImGui::ColorConvertFloat4ToU32(ImVec4(rgb.r, rgb.g, rgb.b, c.a));
    }

    static bool CoversScreen(const UIDrawCommand& c, const ImVec2& screen) {
        const bool plainFill = c.kind != UIDrawKind::Text && !c.texture && c.fillColor.a > 0.0f &&
                               (c.kind == UIDrawKind::Image || c.text.empty() || c.textColor.a <= 0.0f);
        return plainFill && c.rect.x <= 0.0f && c.rect.y <= 0.0f && c.rect.xMax() >= screen.x &&
               c.rect.yMax() >= screen.y;
    }

    // Whether commands[0, end) can be drawn after a fill of `colour` in place of before it.
    static bool CoverableBy(std::span<const UIDrawCommand> commands, std::size_t end, const glm::vec4& colour) {
        if (colour.r == 0.0f && colour.g == 0.0f && colour.b == 0.0f) return true;
        return std::none_of(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(end),
                            [](const UIDrawCommand& c) { return c.texture != nullptr; });
    }

    // Finishes the picture beneath. Returns the index of the last full-screen fill when
    // finishBeneath laid it there; commands.size() when there is none or it did not.
    std::size_t FinishBeneath(std::span<const UIDrawCommand> commands, const ImVec2& screen) const {
        if (!finishBeneath) return commands.size();
        std::size_t last = commands.size();
        for (std::size_t i = commands.size(); i-- > 0;)
            if (CoversScreen(commands[i], screen)) {
                last = i;
                break;
            }
        if (last == commands.size() || !CoverableBy(commands, last, commands[last].fillColor)) {
            finishBeneath(nullptr);
            return commands.size();
        }
        return finishBeneath(&commands[last].fillColor) ? last : commands.size();
    }

    void DrawText(ImDrawList& drawList, const UIDrawCommand& c, ImFont* font) const {
        const float size = static_cast<float>(std::max(c.fontSize, 1));
        const float left = c.rect.x + static_cast<float>(c.padding.left);
        const float top = c.rect.y + static_cast<float>(c.padding.top);
        const float width = c.rect.width - static_cast<float>(c.padding.Horizontal());
        const float height = c.rect.height - static_cast<float>(c.padding.Vertical());
        const float wrap = c.wordWrap ? std::max(width, 1.0f) : 0.0f;
        const char* begin = c.text.data();
        const char* end = begin + c.text.size();

        int lines = 0;
        ForEachLine(font, size, begin, end, wrap, [&](const char*, const char*) { ++lines; });
        const float lineHeight = size;
        const float h = HorizontalFraction(c.alignment), v = VerticalFraction(c.alignment);
        float y = top + (height - lineHeight * static_cast<float>(lines)) * v;
        const ImU32 colour = ToColour(c.textColor);
        if (c.clip) drawList.PushClipRect(ImVec2(c.rect.x, c.rect.y), ImVec2(c.rect.xMax(), c.rect.yMax()), true);
        ForEachLine(font, size, begin, end, wrap, [&](const char* lineBegin, const char* lineEnd) {
            const float lineWidth = font->CalcTextSizeA(size, FLT_MAX, 0.0f, lineBegin, lineEnd).x;
            const float x = left + (width - lineWidth) * h;
            // Whole pixels keep the glyphs sharp.
            drawList.AddText(font, size, ImVec2(std::floor(x), std::floor(y)), colour, lineBegin, lineEnd);
            y += lineHeight;
        });
        if (c.clip) drawList.PopClipRect();
    }

    // ---- drawing ------------------------------------------------------------------------

    void DrawTexture(ImDrawList& drawList, const Texture& texture, const Rect& r, const glm::vec4& tint) {
        const ImVec2 lo(r.x, r.y), hi(r.xMax(), r.yMax());
        if (!textureHandle) {
            drawList.AddRectFilled(lo, hi, ToColour(tint));
            return;
        }
        // NOLINTNEXTLINE(performance-no-int-to-ptr): ImGui names a texture by a pointer-sized id
        const auto id = reinterpret_cast<ImTextureID>(textureHandle(texture));
        // Our textures keep uv (0, 0) at the picture's bottom left; ImGui's (0, 0) is the top left.
        drawList.AddImage(id, lo, hi, ImVec2(0, 1), ImVec2(1, 0), ToColour(tint));
    }

    void DrawCommand(ImDrawList& drawList, const UIDrawCommand& c) {
        const ImVec2 lo(c.rect.x, c.rect.y), hi(c.rect.xMax(), c.rect.yMax());
        switch (c.kind) {
        case UIDrawKind::Image:
            if (c.texture)
                DrawTexture(drawList, *c.texture, c.rect, c.fillColor);
            else if (c.fillColor.a > 0.0f)
                drawList.AddRectFilled(lo, hi, ToColour(c.fillColor));
            break;
        case UIDrawKind::Box:
        case UIDrawKind::Button:
            if (c.fillColor.a > 0.0f) drawList.AddRectFilled(lo, hi, ToColour(c.fillColor));
            if (c.texture) DrawTexture(drawList, *c.texture, c.rect, glm::vec4(1.0f));
            DrawLabel(drawList, c);
            break;
        case UIDrawKind::Text: DrawLabel(drawList, c); break;
        }
    }

    void DrawLabel(ImDrawList& drawList, const UIDrawCommand& c) {
        if (c.text.empty() || c.textColor.a <= 0.0f) return;
        const std::size_t index = FaceFor(c.font);
        ImFont* font = Resolve(index, c.fontSize);
        if (AwaitsGlyphs(faces[index], c.text)) return;
        DrawText(drawList, c, font);
    }
};

ImGuiBackend::ImGuiBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ImGuiBackend::~ImGuiBackend() = default;

std::unique_ptr<ImGuiBackend> ImGuiBackend::Create(const ImGuiBackendSettings& settings, std::string& error) {
    if (!settings.window || !settings.glContext) {
        error = "the UI needs a window with a GL context";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    impl->context = ImGui::CreateContext();
    ImGui::SetCurrentContext(impl->context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ours lives in ImGui windows: no imgui.ini
    io.LogFilename = nullptr;
    // The atlas only as tall as its glyphs (not rounded up to a power of two, which nearly
    // doubled it at the game's sizes); the game draws no ImGui cursor.
    io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight | ImFontAtlasFlags_NoMouseCursors;
    // The game owns the cursor (hidden and locked while playing).
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    impl->textureHandle = settings.textureHandle;
    impl->finishBeneath = settings.finishBeneath;

    impl->sdlReady = ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(settings.window), settings.glContext);
    impl->gl = &ImGuiGlRendererFor(settings.gles);
    if (impl->sdlReady) impl->glReady = impl->gl->Init(impl->gl->glslVersion);
    if (!impl->sdlReady || !impl->glReady) {
        error =
            impl->sdlReady ? "ImGui could not start its OpenGL3 renderer" : "ImGui could not start on the SDL window";
        impl.reset();
        ImGui::SetCurrentContext(previous);
        return nullptr;
    }
    impl->FaceFor(nullptr);
    impl->Load(0, std::clamp(settings.defaultFontSize, kMinFontSize, kMaxFontSize));
    if (!impl->gl->CreateDeviceObjects()) {
        error = "ImGui could not create its GL objects";
        impl.reset();
        ImGui::SetCurrentContext(previous);
        return nullptr;
    }
    impl->UploadAtlas();
    return std::unique_ptr<ImGuiBackend>(new ImGuiBackend(std::move(impl)));
}

void ImGuiBackend::BeginFrame(const UIFrameInput& input) {
    ImGui::SetCurrentContext(impl_->context);
    if (impl_->inFrame) ImGui::EndFrame();  // a frame that was never drawn
    impl_->UpdateAtlas();
    impl_->gl->NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Our rectangles are drawable pixels, whatever the window's point size.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize =
        ImVec2(static_cast<float>(std::max(input.screenWidth, 0)), static_cast<float>(std::max(input.screenHeight, 0)));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    io.DeltaTime = std::max(input.deltaTime, 1e-4f);
    io.MousePos = input.pointerAvailable ? ImVec2(input.pointer.x, input.pointer.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = input.pointerDown;
    ImGui::NewFrame();
    impl_->inFrame = true;
}

void ImGuiBackend::Draw(const UIDrawList& list) {
    if (!impl_->inFrame) {
        if (impl_->finishBeneath) impl_->finishBeneath(nullptr);
        return;
    }
    ImGui::SetCurrentContext(impl_->context);
    ImDrawList& drawList = *ImGui::GetForegroundDrawList();
    std::span<const UIDrawCommand> commands = list.Commands();
    const std::size_t filled = impl_->FinishBeneath(commands, ImGui::GetIO().DisplaySize);
    if (filled < commands.size()) impl_->coveredBy = commands[filled].fillColor;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i == filled) {
            impl_->coveredBy = glm::vec4(0.0f);
            continue;
        }
        impl_->DrawCommand(drawList, commands[i]);
    }
    impl_->coveredBy = glm::vec4(0.0f);
    ImGui::Render();
    impl_->inFrame = false;
    impl_->gl->RenderDrawData(ImGui::GetDrawData());
    // A software rasteriser (llvmpipe) starts on queued drawing only at a flush; the window's
    // swap may not be one (an offscreen surface's is not), and then the UI would be drawn only
    // when the next frame waits for its scene, after that frame's update instead of beside it.
    FlushGlCommands();
}

bool ImGuiBackend::HasGlyphs(const Font& font, std::string_view text) const {
    const std::string file = font.File().string();
    for (const auto& face : impl_->faces)
        if (face.file == file) return impl_->HasGlyphs(face, text);
    return false;
}

std::size_t ImGuiBackend::AtlasBuilds() const { return impl_->atlasBuilds; }

std::vector<int> ImGuiBackend::LoadedSizes(const Font& font) const {
    std::vector<int> sizes;
    const std::string file = font.File().string();
    for (const auto& face : impl_->faces)
        if (face.file == file)
            for (const auto& entry : face.sizes) sizes.push_back(entry.first);
    return sizes;
}

}  // namespace engine
