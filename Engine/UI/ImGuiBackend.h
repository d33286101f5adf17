#pragma once
// The UI backend that draws with Dear ImGui into the window's GL context (SDL2 platform and
// OpenGL3 renderer backends). Everything is drawn on ImGui's foreground list in the order of
// the draw list; the widgets' rules are ours (ImmediateGui), ImGui only rasterises.
// Fonts are rasterised per file and pixel size. A size first asked for mid-frame is drawn
// scaled from the nearest size already loaded, and added when the next frame begins (the
// atlas cannot change inside a frame). Glyphs beyond a face's base ranges (CJK ideographs,
// Hangul) are rasterised when a text first needs them: that text skips the one frame until
// the atlas has them. Needs the GL context current for its whole life.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "Engine/UI/UIBackend.h"

namespace engine {

class Font;
class Texture;

struct ImGuiBackendSettings {
    void* window = nullptr;     // SDL_Window*, see SdlWindow::NativeWindowHandle
    void* glContext = nullptr;  // SDL_GLContext, see SdlWindow::NativeGlContext
    // The GL texture name of a texture (GlRenderBackend::NativeTextureHandle). Without it images
    // are drawn as plain rectangles of their colour.
    std::function<std::uintptr_t(const Texture&)> textureHandle;
    // Finishes the picture beneath the UI (GlRenderBackend::FinishImage), laying the UI's last
    // full-screen fill (straight alpha) over it first when `fill` is given: the renderer does
    // that more cheaply than the UI can draw it. Returns whether it laid the fill; the UI draws
    // the fill itself otherwise. What the UI would have drawn under a laid fill is drawn after
    // it, in colours that carry the fill. Called once at the start of every Draw.
    std::function<bool(const glm::vec4* fill)> finishBeneath;
    int defaultFontSize = 14;  // loaded up front, pixels
    bool gles = false;         // the context is OpenGL ES (SdlWindow::IsGles)
};

class ImGuiBackend final : public UIBackend {
public:
    // Null with `error` filled when ImGui cannot start on this window and context.
    static std::unique_ptr<ImGuiBackend> Create(const ImGuiBackendSettings& settings, std::string& error);
    ~ImGuiBackend() override;
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;

    void BeginFrame(const UIFrameInput& input) override;
    void Draw(const UIDrawList& list) override;

    // The pixel sizes rasterised so far for this font (empty file: the built-in font).
    std::vector<int> LoadedSizes(const Font& font) const;
    // Whether every character of the UTF-8 `text` has a glyph rasterised for this font.
    bool HasGlyphs(const Font& font, std::string_view text) const;
    // How often the font atlas was built after the first time (new sizes or new glyphs).
    std::size_t AtlasBuilds() const;

private:
    struct Impl;
    explicit ImGuiBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
