/*
 * Creates a single SDL window and GL renderer for the whole process on first use, then hands out
 * their native handles.
 */
#include "OffscreenGl.h"

#include <cstdlib>

#include "Engine/Platform/SdlWindow.h"
#include "Engine/Render/GlRenderBackend.h"

namespace engine::test {

struct OffscreenGl::Parts {
    // Members are destroyed in reverse order, so the renderer goes before its window.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderBackend> renderer;
};

OffscreenGl::~OffscreenGl() = default;

OffscreenGl& OffscreenGl::Shared(int width, int height) {
    // Runs once; later calls return this same object, whatever size they pass.
    static const std::unique_ptr<OffscreenGl> gl = [&] {
        std::unique_ptr<OffscreenGl> made(new OffscreenGl);
        OffscreenGl& g = *made;
        g.parts_ = std::make_unique<Parts>();
        // The final 0 keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.resizable = false;
        settings.vsync = false;
        settings.title = "ui tests";
        g.parts_->window = SdlWindow::Create(settings, g.error_);
        if (g.parts_->window) g.parts_->renderer = GlRenderBackend::Create(g.error_);
        // Set only once window and renderer both exist, so Ready() covers both.
        if (g.parts_->renderer) g.window_ = g.parts_->window.get();
        return made;
    }();
    return *gl;
}

void* OffscreenGl::WindowHandle() const { return parts_->window ? parts_->window->NativeWindowHandle() : nullptr; }
void* OffscreenGl::GlContext() const { return parts_->window ? parts_->window->NativeGlContext() : nullptr; }
std::uintptr_t OffscreenGl::TextureHandle(const Texture& texture) {
    return parts_->renderer->NativeTextureHandle(texture);
}

}  // namespace engine::test
